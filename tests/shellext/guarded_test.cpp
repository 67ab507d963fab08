// The wrapper of the library's entry points: whatever the body throws, the
// caller gets an HRESULT.
#include "shellext/Guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

namespace {

struct GuardCase {
    const char* name;
    std::function<HRESULT()> body;
    HRESULT expected;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class GuardedEntryPoint : public testing::TestWithParam<GuardCase> {};

TEST_P(GuardedEntryPoint, AnswersWithAnHresult) {
    EXPECT_EQ(Guarded(GetParam().body), GetParam().expected);
}

// The two bodies that do nothing but throw name their return type, as it would otherwise be
// deduced as void. substr(4) on three characters throws std::out_of_range, since 3 is the last
// valid start. The thrown 42 is no std::exception, so a handler for that type alone would miss it.
const GuardCase GUARD_CASES[] = {
    {"TheBodysOwnAnswer", [] { return S_FALSE; }, S_FALSE},
    {"AFailedAllocation", []() -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY},
    {"AFailedStringOperation",
     [] { return std::u16string(u"abc").substr(4).empty() ? S_OK : E_FAIL; }, E_UNEXPECTED},
    {"AnythingElseThrown", []() -> HRESULT { throw 42; }, E_UNEXPECTED},
};
INSTANTIATE_TEST_SUITE_P(Cases, GuardedEntryPoint, testing::ValuesIn(GUARD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
