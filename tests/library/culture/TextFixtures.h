#pragma once

#include "support/TempDir.h"

#include "platform/Resources.h"

#include <memory>

// A folder of texts for en-US, de-DE and ru-RU, small enough to read in full in each test.
class TextFixtures {
public:
    TextFixtures();

    const testing_support::TempDir& folder() const { return m_dir; }
    std::shared_ptr<const platform::ResourceLoader> loader(const QString& culture) const;

private:
    testing_support::TempDir m_dir;
};
