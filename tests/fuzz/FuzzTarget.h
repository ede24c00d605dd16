#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Fuzz {

/// Something that reads a file of the data folder, wrapped so that it can be fed any bytes, again and again.
class FuzzTarget {
public:
    /// Named like its folder in `corpus/`; null for another name. Only one may exist at a time.
    static std::unique_ptr<FuzzTarget> Make(std::string_view name);

    virtual ~FuzzTarget() = default;

    /// Refusing the input is fine. Throws when a promise of the reader is broken.
    virtual void Feed(std::string_view input) = 0;

protected:
    static void Require(bool holds, const std::string& promise) {
        if (!holds) throw std::logic_error("Broken: " + promise);
    }
};

}  // namespace Fuzz
