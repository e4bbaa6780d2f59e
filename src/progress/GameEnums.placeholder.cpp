// (removed once the game folders have sources)
