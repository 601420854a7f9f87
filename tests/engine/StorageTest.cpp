#include <csignal>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/rig/TemporaryFolder.h"

namespace engine {
namespace {

class Storage : public testing::Test {
protected:
    rig::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
};

TEST_F(Storage, FlushedValuesOutliveAKill) {
    const auto storeAndDie = [this] {
        Settings settings(file);
        settings.setInt("level", -7);
        settings.setBool("agreed", true);
        settings.setDouble("time", 1.5);
        settings.setString("name", "12");
        settings.flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Settings settings(file);
    EXPECT_EQ(settings.getInt("level", 0), -7);
    EXPECT_TRUE(settings.getBool("agreed", false));
    EXPECT_EQ(settings.getDouble("time", 0), 1.5);
    EXPECT_EQ(settings.getString("name"), "12");
    EXPECT_EQ(settings.getInt("name", 3), 3) << "another type reads as the fallback";
}

TEST_F(Storage, ADamagedStoreIsSetAsideEachTime) {
    for (const std::string name : {"settings.db.damaged", "settings.db.damaged2"}) {
        const std::string garbage = std::string(5000, 'x') + name;
        ASSERT_TRUE(writeFile(file, garbage));
        {
            Settings settings(file);
            settings.setInt("level", 2);
            settings.flush();
        }
        EXPECT_EQ(Settings(file).getInt("level", 0), 2);
        EXPECT_EQ(readFile(folder.path() / name), garbage);
    }
}

TEST_F(Storage, WhatCouldNotBeStoredGoesWithTheNextFlush) {
    Settings settings(file);
    Database rival;
    ASSERT_TRUE(rival.open(file, Database::Access::ReadWrite) && rival.run("begin immediate"));
    settings.setInt("level", 2);
    settings.flush();
    EXPECT_EQ(settings.getInt("level", 0), 2);
    rival.close();
    settings.flush();
    EXPECT_EQ(Settings(file).getInt("level", 0), 2);
}

TEST_F(Storage, AssetsAreFoundInTheFirstSearchFolderThatHasThem) {
    Files files(folder.path(), folder.path());
    for (const char* name : {"first", "second"}) {
        files.appendSearchFolder(name);
        std::filesystem::create_directory(folder.path() / name);
        writeFile(folder.path() / name / "a.txt", name);
    }
    EXPECT_EQ(readFile(files.asset("a.txt")), "first");
    EXPECT_EQ(readFile(files.asset("b.txt")), std::nullopt);
}

}  // namespace
}  // namespace engine
