#pragma once

#include <QTextEdit>

namespace info {

// A read-only rich-text document laid on the page: no border, the page's own background, no
// caret and no mouse pointer over it, and never the focus, so Tab passes it by. It is as tall as
// its text at the width it gets.
class DocumentView : public QTextEdit
{
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace info
