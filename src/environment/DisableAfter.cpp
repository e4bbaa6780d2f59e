#include "environment/DisableAfter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace hl {

// Checked against the scaled clock rather than counted down, so a frame that enables the object mid-way
// does not eat into its time.
void DisableAfter::OnEnable() { due = hl::Time::time() + static_cast<double>(Time); }

void DisableAfter::Update() {
  if (hl::Time::time() >= due) gameObject()->SetActive(false);
}

}  // namespace hl
