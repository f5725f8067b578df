#pragma once

class QDialog;

namespace vexley {

// Shows a long-lived dialog modally over the window in front (the menu or a
// game screen), so it opens centred on that window and stays above it.
// Answers the dialog's result.
int execInFront(QDialog& dialog);

} // namespace vexley
