/*
 * Turns a stadium description in JSON into an EnvironmentContent, or refuses it with a list of
 * reasons. One reader gathers the problems from the field, stands and colors sections, so a single
 * call can report faults in several of them. Range and order checks run on the values after they
 * are read, and therefore cover the struct's defaults too. The result is handed out only if the
 * reader ends without an error.
 */
#include "game/playfield/EnvironmentContent.hpp"

#include <string>
#include <type_traits>

#include "game/playfield/ContentJson.hpp"

namespace huck {

using nlohmann::json;

std::optional<EnvironmentContent> ParseEnvironmentContent(const json& j, const std::string& source,
                                                          std::vector<std::string>& errors) {
    EnvironmentContent e;
    // The name is settled before the reader exists because the reader's label quotes it. With no
    // usable "name", even in a document that is not an object, the label falls back to the source.
    e.name = source;
    if (j.is_object())
        if (auto it = j.find("name"); it != j.end() && it->is_string()) e.name = it->get<std::string>();
    ContentReader r("environment template '" + e.name + "' (" + source + ")");
    if (!j.is_object()) {
        r.Error("", "a JSON object is expected");
    } else {
        r.String(j, "name", "", e.name, true);
        const json* field = nullptr;
        if (r.Object(j, "field", "", field, true)) {
            r.Float(*field, "halfWidth", "field", e.fieldHalfWidth, true);
            r.Float(*field, "startZ", "field", e.fieldStartZ, true);
            r.Float(*field, "endZ", "field", e.fieldEndZ, true);
            r.Float(*field, "startZoneEndZ", "field", e.startZoneEndZ, true);
            r.Float(*field, "finishZoneStartZ", "field", e.finishZoneStartZ, true);
            r.Float(*field, "stripeLength", "field", e.stripeLength, false);
            if (e.fieldHalfWidth <= 0 || e.stripeLength <= 0)
                r.Error("field", "halfWidth and stripeLength must be positive");
            // Strict order leaves each zone and the stretch between them some length; the defaults
            // give -22 < -5 < 76 < 98.
            if (!(e.fieldStartZ < e.startZoneEndZ && e.startZoneEndZ < e.finishZoneStartZ &&
                  e.finishZoneStartZ < e.fieldEndZ))
                r.Error("field", "startZ < startZoneEndZ < finishZoneStartZ < endZ is expected");
        }
        const json* stands = nullptr;
        if (r.Object(j, "stands", "", stands, true)) {
            // The float copies start from the struct's defaults. The seed's 7 is repeated here and
            // overwrites the one in the struct, so the two have to be changed together.
            float rows = static_cast<float>(e.standRows), aisle = static_cast<float>(e.aisleEvery), seed = 7;
            r.Float(*stands, "gap", "stands", e.standGap, false);
            r.Float(*stands, "rows", "stands", rows, false);
            r.Float(*stands, "rowDepth", "stands", e.rowDepth, false);
            r.Float(*stands, "rowRise", "stands", e.rowRise, false);
            r.Float(*stands, "seatSpacing", "stands", e.seatSpacing, false);
            r.Float(*stands, "aisleEvery", "stands", aisle, false);
            r.Float(*stands, "fanFill", "stands", e.fanFill, false);
            r.Float(*stands, "seed", "stands", seed, false);
            // Counts are read as numbers: one outside what the field can hold is an error, never a
            // conversion past the integer's range.
            const auto whole = [&](float value, const char* member, float low, float high, auto& out) {
                // Written as a negated "inside" test so that NaN, which fails both comparisons, is
                // refused before the cast.
                if (!(value >= low && value <= high)) {
                    r.Error(member, "a whole number from " + std::to_string(static_cast<long long>(low)) + " to " +
                                        std::to_string(static_cast<long long>(high)) + " is expected");
                    return;
                }
                out = static_cast<std::remove_reference_t<decltype(out)>>(value);
            };
            whole(rows, "stands.rows", 1.0f, 30.0f, e.standRows);
            whole(aisle, "stands.aisleEvery", 2.0f, 100000.0f, e.aisleEvery);
            // The upper limit is 2^32 - 256, the largest float below 2^32. 4294967295 would round
            // up to 2^32 as a float and no longer fit the 32-bit seed.
            whole(seed, "stands.seed", 0.0f, 4294967040.0f, e.seed);
            if (e.rowDepth <= 0 || e.rowRise <= 0 || e.seatSpacing <= 0 || e.standGap <= 0)
                r.Error("stands", "gap, rowDepth, rowRise and seatSpacing must be positive");
            if (e.fanFill < 0 || e.fanFill > 1) r.Error("stands.fanFill", "a share from 0 to 1 is expected");
        }
        const json* colors = nullptr;
        if (r.Object(j, "colors", "", colors, true)) {
            for (const std::string& name : EnvironmentMaterialNames()) {
                glm::vec4 c(1.0f);
                if (r.Color(*colors, name, "colors", c, true)) e.colors[name] = c;
            }
            // Colours beyond the required names are kept as well; those stored by the loop above
            // are skipped.
            for (auto it = colors->begin(); it != colors->end(); ++it) {
                if (e.colors.count(it.key())) continue;
                glm::vec4 c(1.0f);
                if (r.Color(*colors, it.key(), "colors", c, true)) e.colors[it.key()] = c;
            }
        }
    }
    // Problems are appended, so what the caller's list already held stays in it.
    if (!r.ok()) {
        errors.insert(errors.end(), r.errors().begin(), r.errors().end());
        return std::nullopt;
    }
    return e;
}

}  // namespace huck
