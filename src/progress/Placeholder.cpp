// (placeholder until the game has sources)
