/*
 * Supplies the update wizard's texts and the language code for each interface language. Six
 * parallel arrays of 28 UTF-8 literals, one for each language, are chosen by setOf() through
 * kit::languageIndex. wizardTexts() then copies them into kit::WizardTexts in field order. The
 * static_assert ties the array length to the struct's size, which holds while WizardTexts has only
 * QString fields. languageId() uses the same index to pick a two-letter code.
 */
#include "ui/UpdateTexts.h"

#include <array>

namespace ui {
namespace {

using Set = std::array<const char*, 28>;
// A text added to the set needs its six translations here.
static_assert(sizeof(kit::WizardTexts) == std::tuple_size_v<Set> * sizeof(QString));

// In the order of kit::WizardTexts. The Portuguese and English sets are the wizard's own
// texts; the last four of each set complete the sentence after CannotConnect and say that a
// refused update changed nothing.
const Set Portuguese = {
    "Clique iniciar para verificar se há novas atualizações...",
    "Iniciar",
    "Próximo",
    "Sair",
    "Reiniciar",
    "Cancelar",
    "Falha no download da atualização",
    "Obter atualização",
    "Nova versão encontrada",
    "Nova versão",
    "Não há novas versões disponíveis.",
    "Nova versão disponível.",
    "Versão atual",
    "Nenhum arquivo encontrado para a atualização",
    "Nenhuma atualização encontrada no servidor...",
    "Não foi possível conectar ao servidor de atualização ou",
    "O que há de novo",
    "Componentes da aplicação disponíveis",
    "Fazendo o download dos arquivos",
    "Progresso do arquivo atual",
    "Progresso total",
    "Atualização concluída...",
    "Clique reiniciar para iniciar a aplicação atualizada.",
    "Exibir no Notepad",
    "as informações de atualização não puderam ser lidas.",
    "A atualização não pôde ser verificada e foi recusada.",
    "Não foi possível instalar a atualização.",
    "O programa não foi alterado.",
};

// The same 28 positions as Portuguese. Each text must stay at the position of its field in
// wizardTexts(), or every later field takes a neighbour's text.
const Set English = {
    "Press start to start checking for available application updates ...",
    "Start",
    "Next",
    "Exit",
    "Restart",
    "Cancel",
    "Failed to download updates",
    "Get update",
    "New version found",
    "New version",
    "No new version available.",
    "New version available.",
    "Current version",
    "No files found for update",
    "No update found on server ...",
    "Could not connect to update server or",
    "What's new",
    "Available application components",
    "Downloading files",
    "Current file progress",
    "Total file progress",
    "Update completed ...",
    "Press restart to start the updated application.",
    "View in Notepad",
    "the update information could not be read.",
    "The update could not be verified and was refused.",
    "The update could not be installed.",
    "The program was left unchanged.",
};

// Here CannotRead begins "de lire …" so that it follows "… ou" of CannotConnect as one French
// sentence. The two must be edited as a pair, as in every set.
const Set French = {
    "Cliquez sur Démarrer pour rechercher les mises à jour disponibles…",
    "Démarrer",
    "Suivant",
    "Quitter",
    "Redémarrer",
    "Annuler",
    "Échec du téléchargement des mises à jour",
    "Obtenir la mise à jour",
    "Nouvelle version trouvée",
    "Nouvelle version",
    "Aucune nouvelle version disponible.",
    "Nouvelle version disponible.",
    "Version actuelle",
    "Aucun fichier trouvé pour la mise à jour",
    "Aucune mise à jour trouvée sur le serveur…",
    "Impossible de se connecter au serveur de mise à jour ou",
    "Nouveautés",
    "Composants de l'application disponibles",
    "Téléchargement des fichiers",
    "Progression du fichier en cours",
    "Progression totale",
    "Mise à jour terminée…",
    "Cliquez sur Redémarrer pour lancer l'application mise à jour.",
    "Afficher dans l'éditeur de texte",
    "de lire les informations de mise à jour.",
    "La mise à jour n'a pas pu être vérifiée et a été refusée.",
    "La mise à jour n'a pas pu être installée.",
    "Le programme n'a pas été modifié.",
};

// Like French, German and Italian, this set writes the ellipsis as one Unicode character where
// Portuguese and English use three dots, which is why wizardTexts() decodes the literals as UTF-8.
const Set Spanish = {
    "Pulse Iniciar para buscar actualizaciones disponibles de la aplicación…",
    "Iniciar",
    "Siguiente",
    "Salir",
    "Reiniciar",
    "Cancelar",
    "Error al descargar las actualizaciones",
    "Obtener actualización",
    "Nueva versión encontrada",
    "Nueva versión",
    "No hay ninguna versión nueva disponible.",
    "Nueva versión disponible.",
    "Versión actual",
    "No se encontraron archivos para la actualización",
    "No se encontró ninguna actualización en el servidor…",
    "No se pudo conectar con el servidor de actualizaciones o",
    "Novedades",
    "Componentes de la aplicación disponibles",
    "Descargando archivos",
    "Progreso del archivo actual",
    "Progreso total",
    "Actualización completada…",
    "Pulse Reiniciar para iniciar la aplicación actualizada.",
    "Ver en el editor de texto",
    "no se pudo leer la información de actualización.",
    "La actualización no se pudo verificar y se rechazó.",
    "No se pudo instalar la actualización.",
    "El programa no se ha modificado.",
};

// German CannotRead opens in lower case because it continues the CannotConnect sentence ending in
// "oder".
const Set German = {
    "Klicken Sie auf Starten, um nach verfügbaren Programmaktualisierungen zu suchen …",
    "Starten",
    "Weiter",
    "Beenden",
    "Neu starten",
    "Abbrechen",
    "Die Aktualisierungen konnten nicht heruntergeladen werden",
    "Aktualisierung holen",
    "Neue Version gefunden",
    "Neue Version",
    "Keine neue Version verfügbar.",
    "Neue Version verfügbar.",
    "Aktuelle Version",
    "Keine Dateien für die Aktualisierung gefunden",
    "Keine Aktualisierung auf dem Server gefunden …",
    "Keine Verbindung zum Aktualisierungsserver möglich oder",
    "Was ist neu",
    "Verfügbare Programmkomponenten",
    "Dateien werden heruntergeladen",
    "Fortschritt der aktuellen Datei",
    "Gesamtfortschritt",
    "Aktualisierung abgeschlossen …",
    "Klicken Sie auf Neu starten, um das aktualisierte Programm zu starten.",
    "Im Editor anzeigen",
    "die Aktualisierungsinformationen konnten nicht gelesen werden.",
    "Die Aktualisierung konnte nicht überprüft werden und wurde abgelehnt.",
    "Die Aktualisierung konnte nicht installiert werden.",
    "Das Programm wurde nicht verändert.",
};

// CannotRead "leggere …" has no verb of its own: it completes "Impossibile connettersi … o" by
// sharing "Impossibile".
const Set Italian = {
    "Fare clic su Avvia per cercare gli aggiornamenti disponibili dell'applicazione…",
    "Avvia",
    "Avanti",
    "Esci",
    "Riavvia",
    "Annulla",
    "Download degli aggiornamenti non riuscito",
    "Scarica aggiornamento",
    "Nuova versione trovata",
    "Nuova versione",
    "Nessuna nuova versione disponibile.",
    "Nuova versione disponibile.",
    "Versione attuale",
    "Nessun file trovato per l'aggiornamento",
    "Nessun aggiornamento trovato sul server…",
    "Impossibile connettersi al server degli aggiornamenti o",
    "Novità",
    "Componenti dell'applicazione disponibili",
    "Download dei file in corso",
    "Avanzamento del file corrente",
    "Avanzamento totale",
    "Aggiornamento completato…",
    "Fare clic su Riavvia per avviare l'applicazione aggiornata.",
    "Visualizza nell'editor di testo",
    "leggere le informazioni di aggiornamento.",
    "Non è stato possibile verificare l'aggiornamento, che è stato rifiutato.",
    "Non è stato possibile installare l'aggiornamento.",
    "Il programma non è stato modificato.",
};

const Set& setOf(kit::Language language)
{
    // Array position is languageIndex minus one: index 1 picks Portuguese and index 6 Italian. The
    // order must match the ids in languageId().
    static const std::array<const Set*, 6> sets = {&Portuguese, &English, &French,
                                                   &Spanish,    &German,  &Italian};
    return *sets[static_cast<size_t>(kit::languageIndex(language) - 1)];
}

} // namespace

kit::WizardTexts UpdateTexts::wizardTexts(kit::Language language)
{
    const Set& set = setOf(language);
    size_t next = 0;
    // Each call hands out the next literal and advances next, so the n-th field in the list below
    // gets set[n-1]; for example the 16th field, CannotConnect, gets set[15].
    auto text = [&set, &next] { return QString::fromUtf8(set[next++]); };
    kit::WizardTexts t;
    // This list is the order that the arrays follow. The static_assert checks the struct's size,
    // not this order, so a field moved in the list silently shifts every later text.
    for (QString* field : {&t.Welcome,         &t.StartButton,     &t.NextButton,        &t.ExitButton,
                           &t.RestartButton,   &t.CancelButton,    &t.FailedDownload,    &t.GetUpdateButton,
                           &t.NewVersionFound, &t.NewVersion,      &t.NoNewVersionAvail, &t.NewVersionAvail,
                           &t.CurrentVersion,  &t.NoFilesFound,    &t.NoUpdateOnServer,  &t.CannotConnect,
                           &t.WhatsNew,        &t.ComponentsAvail, &t.DownloadingFiles,  &t.CurrentProgress,
                           &t.TotalProgress,   &t.UpdateComplete,  &t.RestartInfo,       &t.WhatsNewPopup,
                           &t.CannotRead,      &t.NotVerified,     &t.InstallFailed,     &t.NothingChanged})
        *field = text();
    // Every one of the 28 fields has been filled once, consuming the whole set.
    return t;
}

QString UpdateTexts::languageId(kit::Language language)
{
    // Same order as the text sets; for example index 4, Spanish, gives "SP".
    static const char* const ids[] = {"PT", "EN", "FR", "SP", "DE", "IT"};
    return QString::fromLatin1(ids[kit::languageIndex(language) - 1]);
}

} // namespace ui
