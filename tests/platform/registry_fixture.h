// A private settings folder per test, so that each registry test starts
// from an empty HKEY_CURRENT_USER and can look at the file it leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/registry.h"
#include "test_env.h"

class RegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("VELMORA_HOME");
        oldHome_ = old ? old : "";
        setenv("VELMORA_HOME", home_.path().c_str(), 1);
        platform::reloadRegistry();
    }
    void TearDown() override
    {
        setenv("VELMORA_HOME", oldHome_.c_str(), 1);
        platform::reloadRegistry();
    }

    std::string fileText() const
    {
        std::ifstream in(platform::registryFilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& text) const
    {
        std::ofstream out(platform::registryFilePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }

    vrtest::TempDir home_;

private:
    std::string oldHome_;
};
