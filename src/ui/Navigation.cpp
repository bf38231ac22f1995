#include "ui/Navigation.h"

namespace ui {

NavItem Navigation::itemOf(Page page)
{
    switch (page) {
    case Page::Introducao:
        return NavItem::Programa;
    case Page::Movements:
        return NavItem::Movimentos;
    case Page::EstatisticaGeral:
        return NavItem::EstatisticaGeral;
    case Page::EstatisticaDetalhada:
        return NavItem::EstatisticaDetalhada;
    case Page::Graficos:
        return NavItem::Graficos;
    case Page::Relatorios:
        return NavItem::Relatorios;
    case Page::About:
        return NavItem::Acerca;
    }
    return NavItem::Programa;
}

bool Navigation::itemEnabled(std::optional<Page> shown, NavItem item)
{
    if (!shown)
        return true;
    const bool informationPage = *shown == Page::Introducao || *shown == Page::About;
    if (item == NavItem::Actualizacoes)
        return informationPage;
    return item != itemOf(*shown);
}

bool Navigation::languageEnabled(bool programaItemDisabled, bool acercaItemDisabled, int language,
                                 int activeLanguage)
{
    return (programaItemDisabled || acercaItemDisabled) && language != activeLanguage;
}

} // namespace ui
