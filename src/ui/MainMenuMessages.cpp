/*
 * Holds the main menu's Portuguese source texts and returns them translated in the context
 * ui::TfMainMenu. The sources array only marks the texts for extraction. Translation happens when
 * list or entry is called, so both follow whichever translator is installed at that time, and the
 * same index reaches the same text through either method. Language captions and change
 * confirmations are kept in their own languages and never go through the translator.
 */
#include "ui/MainMenuMessages.h"

#include <QCoreApplication>
#include <array>

namespace ui {
namespace {

// QT_TRANSLATE_NOOP leaves each text unchanged and only marks it for extraction, and std::array
// rejects more initialisers than Count at compile time. Indices 0 to 13 are messages, 14 to 26
// categories and 27 to 83 rubrics. So category n sits at 13 + n and rubric n at 26 + n: rubric 1,
// Cafetaria, is index 27, and category 1 is index 14.
constexpr std::array<const char*, MainMenuMessages::Count> sources = {
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Informação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Confirmação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Atenção"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Está disponível uma nova versão."),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Actualizar agora?"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Actualização do programa"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Não existe nova versão."),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "O programa está actualizado."),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Há alterações que não foram guardadas."),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Quer mesmo fechar o programa?"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Alteração de idioma"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Este processo é demorado, por favor aguarde..."),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Categorias"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Rubrica"),
    // Categories 1 to 13. The first name ends in a blank and is stored so.
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Alimentação "),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Automóvel"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Cuidados pessoais"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Despesas bancárias"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Educação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Habitação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Impostos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Juros"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Lazer"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Rendimentos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Saúde"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Telemóvel"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Transportes"),
    // Rubrics 1 to 57.
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Cafetaria"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Mantimentos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Restauração"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Takeaway"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Talho"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Peixaria"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Combustível"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Estacionamento"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Inspecção"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Oficina"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Portagens"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Seguro automóvel"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Calçado"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Roupa"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Outros cuidados"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Cheques"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Comissão de crédito"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Manutenção da conta"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Escola"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Infantário"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Universidade"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Água"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Condomínio"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Decoração"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Electricidade"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Electrodomésticos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Gás"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Mobília"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Reparações"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Seguro da habitação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "TV & Internet"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Imposto de selo"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "IRS"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "IUC"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Crédito Automóvel"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Crédito Habitação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Cinema"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Desporto"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Discoteca"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Museus"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Aposentação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Juros de aplicações"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Pensão de alimentos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Pensão de viuvez"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Vencimento"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Outros rendimentos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Consultas"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Fisioterapia"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Medicamentos"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Seguro de saúde"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Urgências"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Carregamento"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Prestação"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Seguro do telemóvel"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Avião"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Comboio"),
    QT_TRANSLATE_NOOP("ui::TfMainMenu", "Metro"),
};

} // namespace

// Returns every entry in index order, so list()[i] equals entry(i) for any valid i.
QStringList MainMenuMessages::list()
{
    QStringList result;
    // Reserving Count up front avoids regrowth while the loop appends.
    result.reserve(Count);
    // Each source is translated afresh, so a call after a language change returns the new texts in
    // the same positions.
    for (const char* source : sources)
        result << QCoreApplication::translate("ui::TfMainMenu", source);
    return result;
}

QString MainMenuMessages::entry(int index)
{
    // A negative index or one at Count or beyond gives an empty string instead of reading past the
    // array.
    if (index < 0 || index >= Count)
        return {};
    // This is the same lookup as in list, for one index, without building the whole list.
    return QCoreApplication::translate("ui::TfMainMenu", sources[static_cast<size_t>(index)]);
}

QString MainMenuMessages::languageCaption(kit::Language language)
{
    // Each caption is written in its own language, so a language's name reads the same whatever
    // language the interface uses.
    static const char* const captions[] = {"Português", "English", "Français",
                                           "Español",   "Deutsch", "Italiano"};
    // captions[0] belongs to the language whose kit::languageIndex is 1, so the rows must follow
    // that numbering.
    return QString::fromUtf8(captions[kit::languageIndex(language) - 1]);
}

QString MainMenuMessages::languageConfirmation(kit::Language language)
{
    // Each row holds a question and a restart notice in the target language, so the user reads the
    // offer in the language being chosen.
    static const char* const texts[][2] = {
        {"Quer mudar o idioma para Português?", "O programa será reiniciado.."},
        {"Do you want to change the language to English?", "The program will restart."},
        {"Voulez-vous changer la langue en français?", "Le programme redémarrera."},
        {"¿Quieres cambiar el idioma al Español?", "El programa se reiniciará."},
        {"Möchten Sie die Sprache auf Deutsch ändern?", "Das Programm wird neu gestartet."},
        {"Vuoi cambiare la lingua in italiano?", "Il programma verrà riavviato."},
    };
    // This uses the same 1-based index as languageCaption, turned into a row number.
    const int row = kit::languageIndex(language) - 1;
    // The two lines are joined by a blank line. Choosing English gives the question, an empty
    // line, then The program will restart.
    return QString::fromUtf8(texts[row][0]) + QStringLiteral("\n\n") + QString::fromUtf8(texts[row][1]);
}

} // namespace ui
