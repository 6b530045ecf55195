#pragma once

namespace Quillbark::Core::InappReview {

/// Asks the store to offer its rating dialog. It returns at once, and a failure is only logged.
void Show();

}  // namespace Quillbark::Core::InappReview
