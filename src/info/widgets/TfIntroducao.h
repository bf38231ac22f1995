#pragma once

#include "kit/app/widgets/Page.h"

class QLabel;
class TDtMod;

namespace info {

class CatalogueTreeView;
class DocumentView;

// The introduction page, the first the program shows: what the program does, in the active
// language, with a picture and the whole catalogue as two read-only trees (the categories, and
// the categories with their rubrics).
class TfIntroducao : public kit::Page
{
    Q_OBJECT
public:
    explicit TfIntroducao(TDtMod& module, QWidget* parent = nullptr);

    // The document of the active language in the document view.
    void loadDocument();

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    QWidget* buildTree(QLabel*& caption, CatalogueTreeView*& tree, const char* name);
    void retranslate();

    TDtMod& m_module;
    DocumentView* m_reIntro = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_categoriesCaption = nullptr;
    QLabel* m_rubricsCaption = nullptr;
    CatalogueTreeView* m_categories = nullptr;
    CatalogueTreeView* m_rubrics = nullptr;
};

} // namespace info
