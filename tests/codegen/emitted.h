#pragma once

#include <gtest/gtest.h>
#include <ozve/codegen.h>

#include <functional>
#include <vector>

namespace ozve::test {

using Words = std::vector<uint32_t>;

// What `emit` writes in its second pass, which must be as long as its first.
inline Words emitted(const std::function<void(MDynCodeBuf*)>& emit) {
    MDynCodeBuf buffer{0, nullptr, MDYN_AL, 0};
    emit(&buffer);
    Words words(buffer.count + 1);
    buffer = {0, words.data(), MDYN_AL, 0};
    emit(&buffer);
    EXPECT_EQ(buffer.out, &words.back());
    words.pop_back();
    return words;
}

}  // namespace ozve::test
