#pragma once

#include "kit/language/Language.h"
#include "store/Catalogue.h"

#include <QString>
#include <QStringList>

namespace ui {

// The main window's message list: 0 to 13 are its messages, 14 to 83 the catalogue names
// (entry 13 + k is category k, entry 26 + r is rubric r), all in the active language.
class MainMenuMessages
{
public:
    static constexpr int Count = 84;
    static constexpr int FirstCategory = store::Catalogue::FirstCategoryEntry;
    static constexpr int FirstRubric = store::Catalogue::FirstRubricEntry;
    static constexpr int CategoryCount = store::Catalogue::CategoryCount;
    static constexpr int RubricCount = store::Catalogue::RubricCount;

    enum Entry {
        Informacao = 0,
        Confirmacao = 1,
        Atencao = 2,
        NovaVersao = 3,
        ActualizarAgora = 4,
        ActualizacaoPrograma = 5,
        SemNovaVersao = 6,
        ProgramaActualizado = 7,
        AlteracoesPorGuardar = 8,
        FecharPrograma = 9,
        AlteracaoIdioma = 10,
        ProcessoDemorado = 11,
        Categorias = 12,
        Rubrica = 13
    };

    static QStringList list();
    static QString entry(int index);
    static QString categoryName(int key) { return entry(FirstCategory - 1 + key); }
    static QString rubricName(int key) { return entry(FirstRubric - 1 + key); }
    // The category key of each rubric key; rubrics run through the categories in order.
    static int categoryOfRubric(int rubricKey) { return store::Catalogue::categoryOfRubric(rubricKey); }

    // Fixed texts, written in the language they offer; never translated with the window.
    static QString languageCaption(kit::Language language);
    static QString languageConfirmation(kit::Language language);
};

} // namespace ui
