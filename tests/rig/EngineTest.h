#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/Pictures.h"
#include "tests/rig/Rig.h"

namespace rig {

/// A test on a rig. It fails if a picture was asked for that the package lacks, unless that was the point.
template <class RigType>
class TestOn : public testing::Test, public RigType {
protected:
    void TearDown() override { EXPECT_EQ(engine::pictures().missing(), expectedMissingPictures); }

    std::vector<std::string> expectedMissingPictures;
};

using EngineTest = TestOn<Rig>;

}  // namespace rig
