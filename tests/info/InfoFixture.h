#pragma once

#include "kit/language/Language.h"
#include "store/TDtMod.h"
#include "support/TempFolder.h"

#include <memory>

// The program's data module over a fresh account and the whole catalogue as a change to
// `language` writes it (Portuguese, the names of a first start, by default), in a folder of its
// own. Nothing is opened yet.
class InfoFixture
{
public:
    explicit InfoFixture(kit::Language language = kit::Language::Portuguese);

    TDtMod& module() { return *m_module; }

private:
    TempFolder m_folder;
    std::unique_ptr<TDtMod> m_module;
};
