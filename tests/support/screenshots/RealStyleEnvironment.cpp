#include "support/RealStyle.h"

#include <gtest/gtest.h>
#include <memory>

// Linked into every screenshot run: the pictures show the program's real look, style sheet
// included, so that what a person checks in them is what the user gets.
namespace {

class RealStyleEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_style = std::make_unique<RealStyle>();
        ASSERT_TRUE(m_style->applied()) << "the program's style sheet is missing from the resources";
    }
    void TearDown() override { m_style.reset(); }

private:
    std::unique_ptr<RealStyle> m_style;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new RealStyleEnvironment);

} // namespace
