/*
 * Keeps the fixed table of navigation items and derives each item's enabled state from the page on
 * view. The table in entries() is the only source: entry() and itemOf() search it in column order,
 * itemEnabled() uses itemOf() to disable the item of the shown page, and languageEnabled() ties
 * the language items to the disabled state of the two information items.
 */
#include "ui/Navigation.h"

#include <QtGlobal>

namespace ui {

const std::array<NavigationEntry, NavItemCount>& Navigation::entries()
{
    // Built once on first use; icon is an index into IconLibrary's list (12 and 13 here).
    // Actualizacoes has no page, so itemOf() never returns it. Captions are only marked for
    // translation in the main window's context.
    static const std::array<NavigationEntry, NavItemCount> table = {{
        {NavItem::Programa, "JvXPBarIntroducao", Page::Introducao, 0,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "O programa")},
        {NavItem::Movimentos, "JvXPBarContaCorrente", Page::Movements, 1,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Movimentos da conta")},
        {NavItem::EstatisticaGeral, "JvXPBarContaCorrente", Page::EstatisticaGeral, 2,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Estatística Geral")},
        {NavItem::EstatisticaDetalhada, "JvXPBarContaCorrente", Page::EstatisticaDetalhada, 3,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Estatística Detalhada")},
        {NavItem::Graficos, "JvXPBarContaCorrente", Page::Graficos, 4,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Gráficos")},
        {NavItem::Relatorios, "JvXPBarContaCorrente", Page::Relatorios, 5,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Relatórios")},
        {NavItem::Acerca, "JvXPBarInformacao", Page::About, 12,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Acerca")},
        {NavItem::Actualizacoes, "JvXPBarInformacao", std::nullopt, 13,
         QT_TRANSLATE_NOOP("ui::TfMainMenu", "Actualizações")},
    }};
    return table;
}

const NavigationEntry& Navigation::entry(NavItem item)
{
    for (const NavigationEntry& each : entries()) {
        if (each.item == item)
            return each;
    }
    // An item absent from the table falls back to the first entry instead of failing.
    return entries().front();
}

NavItem Navigation::itemOf(Page page)
{
    for (const NavigationEntry& each : entries()) {
        if (each.page == page)
            return each.item;
    }
    // Every Page value has a row, so this fallback is reached only for a value outside the table.
    return NavItem::Programa;
}

bool Navigation::itemEnabled(std::optional<Page> shown, NavItem item)
{
    if (!shown)
        return true;
    // Example: with About shown, Actualizacoes and Movimentos are enabled and Acerca is disabled;
    // with Movements shown, both Actualizacoes and Movimentos are disabled.
    const bool informationPage = *shown == Page::Introducao || *shown == Page::About;
    if (item == NavItem::Actualizacoes)
        return informationPage;
    return item != itemOf(*shown);
}

bool Navigation::languageEnabled(bool programaItemDisabled, bool acercaItemDisabled, kit::Language language,
                                 kit::Language activeLanguage)
{
    // Example: with the introduction on view and Portuguese active, Portuguese stays disabled and
    // English is enabled.
    return (programaItemDisabled || acercaItemDisabled) && language != activeLanguage;
}

} // namespace ui
