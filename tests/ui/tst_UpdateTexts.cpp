/*
 * Checks the update wizard's texts for each language: the code each language gives, the Portuguese
 * and English sets word for word, a few German texts, and that every set is complete and distinct.
 * A helper flattens a texts struct into a list in a fixed order, and the tests index that list by
 * position.
 */
#include "ui/UpdateTexts.h"

#include <QSet>
#include <gtest/gtest.h>

using ui::UpdateTexts;

namespace {

// Lists all 28 texts in field order. Welcome comes first, and the first 24 end at WhatsNewPopup,
// which the tests below rely on.
QStringList all(const kit::WizardTexts& t)
{
    return {t.Welcome,           t.StartButton,     t.NextButton,      t.ExitButton,       t.RestartButton,
            t.CancelButton,      t.FailedDownload,  t.GetUpdateButton, t.NewVersionFound,  t.NewVersion,
            t.NoNewVersionAvail, t.NewVersionAvail, t.CurrentVersion,  t.NoFilesFound,     t.NoUpdateOnServer,
            t.CannotConnect,     t.WhatsNew,        t.ComponentsAvail, t.DownloadingFiles, t.CurrentProgress,
            t.TotalProgress,     t.UpdateComplete,  t.RestartInfo,     t.WhatsNewPopup,    t.CannotRead,
            t.NotVerified,       t.InstallFailed,   t.NothingChanged};
}

} // namespace

TEST(UpdateTexts, EachLanguageHasItsCode)
{
    const char* codes[] = {"PT", "EN", "FR", "SP", "DE", "IT"};
    for (kit::Language language : kit::AllLanguages)
        EXPECT_EQ(UpdateTexts::languageId(language).toStdString(), codes[kit::languageIndex(language) - 1]);
}

TEST(UpdateTexts, PortugueseAndEnglishAreTheWizardsOwnTexts)
{
    const QStringList portuguese = all(UpdateTexts::wizardTexts(kit::Language::Portuguese));
    const QStringList english = all(UpdateTexts::wizardTexts(kit::Language::English));
    // Compares the first 24 texts joined by '|', Welcome through WhatsNewPopup; CannotRead,
    // NotVerified, InstallFailed and NothingChanged are not checked here.
    EXPECT_EQ(
        portuguese.mid(0, 24).join('|').toStdString(),
        "Clique iniciar para verificar se há novas atualizações...|Iniciar|Próximo|Sair|Reiniciar|Cancelar|"
        "Falha no download da atualização|Obter atualização|Nova versão encontrada|Nova versão|"
        "Não há novas versões disponíveis.|Nova versão disponível.|Versão atual|"
        "Nenhum arquivo encontrado para a atualização|Nenhuma atualização encontrada no servidor...|"
        "Não foi possível conectar ao servidor de atualização ou|O que há de novo|"
        "Componentes da aplicação disponíveis|Fazendo o download dos arquivos|Progresso do arquivo atual|"
        "Progresso total|Atualização concluída...|Clique reiniciar para iniciar a aplicação atualizada.|"
        "Exibir no Notepad");
    EXPECT_EQ(
        english.mid(0, 24).join('|').toStdString(),
        "Press start to start checking for available application updates ...|Start|Next|Exit|Restart|Cancel|"
        "Failed to download updates|Get update|New version found|New version|No new version available.|"
        "New version available.|Current version|No files found for update|No update found on server ...|"
        "Could not connect to update server or|What's new|Available application components|"
        "Downloading files|Current file progress|Total file progress|Update completed ...|"
        "Press restart to start the updated application.|View in Notepad");
}

TEST(UpdateTexts, GermanIsTheWizardInGerman)
{
    const kit::WizardTexts german = UpdateTexts::wizardTexts(kit::Language::German);
    EXPECT_EQ(german.StartButton.toStdString(), "Starten");
    EXPECT_EQ(german.CancelButton.toStdString(), "Abbrechen");
    EXPECT_EQ(german.RestartButton.toStdString(), "Neu starten");
    // CannotConnect ends mid-sentence and CannotRead continues it, so the two are joined with a
    // space and checked as one sentence.
    EXPECT_EQ((german.CannotConnect + ' ' + german.CannotRead).toStdString(),
              "Keine Verbindung zum Aktualisierungsserver möglich oder die Aktualisierungsinformationen "
              "konnten nicht "
              "gelesen werden.");
}

// Each set is whole and in its own language: no empty text, and no set a copy of another.
TEST(UpdateTexts, EverySetIsCompleteAndItsOwn)
{
    QSet<QString> welcomes;
    for (kit::Language language : kit::AllLanguages) {
        const QStringList texts = all(UpdateTexts::wizardTexts(language));
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_FALSE(texts[i].trimmed().isEmpty()) << kit::languageIndex(language) << " text " << i;
        // The welcome texts of all languages go into a set, where two identical sets would make a
        // single entry.
        welcomes.insert(texts.first());
    }
    // Six languages with distinct welcome texts give six entries.
    EXPECT_EQ(welcomes.size(), 6);
}
