#pragma once

class QLabel;
class QWidget;

namespace stats {

// The note line at the top of a statistics page: maroon, centred, wrapped.
QLabel* makePageNote(QWidget* parent);

} // namespace stats
