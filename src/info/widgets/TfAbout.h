#pragma once

#include "kit/app/widgets/Page.h"

#include <QPixmap>

class QLabel;
class TDtMod;

namespace info {

class DocumentView;
class ExtrudedTitle;

// The About page: the product name in raised letters over the program's background picture, the
// maker's rights notice and links, the version the program was built as, and the terms of use in
// the active language.
class TfAbout : public kit::Page
{
    Q_OBJECT
public:
    explicit TfAbout(TDtMod& module, QWidget* parent = nullptr);

    void loadNotice();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    QLayout* buildLinks();
    QLabel* link(const char* name);
    void retranslate();

    TDtMod& m_module;
    QPixmap m_background;
    ExtrudedTitle* m_title = nullptr;
    QLabel* m_rights = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_emailCaption = nullptr;
    QLabel* m_email = nullptr;
    QLabel* m_webCaption = nullptr;
    QLabel* m_web = nullptr;
    DocumentView* m_reNote = nullptr;
};

} // namespace info
