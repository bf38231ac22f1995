#pragma once

#include "kit/language/Language.h"

#include <array>
#include <optional>

namespace ui {

// The pages of the main window's page area, in the order of their navigation items.
enum class Page {
    Introducao,
    Movements,
    EstatisticaGeral,
    EstatisticaDetalhada,
    Graficos,
    Relatorios,
    About
};
inline constexpr int PageCount = 7;

// Navigation items whose enabled state follows the page on view.
enum class NavItem {
    Movimentos,
    EstatisticaGeral,
    EstatisticaDetalhada,
    Graficos,
    Relatorios,
    Programa,
    Acerca,
    Actualizacoes
};
inline constexpr int NavItemCount = 8;

// One item of the navigation column: the group it stands in, the page it shows (none for an
// item that acts without a page), its icon in the icon list and its caption, a Portuguese
// source text that the main window translates in its own context.
struct NavigationEntry
{
    NavItem item;
    const char* group;
    std::optional<Page> page;
    int icon;
    const char* caption;
};

// Which navigation items are enabled: the item of the page on view is disabled so it reads
// as "current"; updates and language changes are offered only from the information pages.
class Navigation
{
public:
    // The items whose state follows the page on view, in the order of the column.
    static const std::array<NavigationEntry, NavItemCount>& entries();
    static const NavigationEntry& entry(NavItem item);
    static NavItem itemOf(Page page);
    // Before any page is shown every item is enabled.
    static bool itemEnabled(std::optional<Page> shown, NavItem item);
    // A language item: only while the introduction or About item is disabled (their page is
    // on view) and only for a language other than the active one.
    static bool languageEnabled(bool programaItemDisabled, bool acercaItemDisabled, kit::Language language,
                                kit::Language activeLanguage);
};

} // namespace ui
