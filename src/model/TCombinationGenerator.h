#pragma once
// Generation of load combinations by national code from the load-group definitions: one combination per
// leading variable action with the partial factors and combination coefficients of each group, variants
// for favourable and unfavourable values, the splitting of incompatible groups and the removal of
// duplicates (EN 1990 6.4.3.2 and 6.5.3, NEN 6702); for ASCE 7-10 and NSR-10 a fixed list of LRFD rules
// (ASCE 7-10 2.3.2, 12.4.2.3) replaces the leading-action scheme. The results go into
// CurrentCombinaties.

#include <cstdint>
#include <functional>
#include <string>

namespace veltrik {

class TCombinaties;

// What the generation dialog hands over.
struct TGenerationOptions {
    bool LoadGroups = true;
    bool Fundamental = true;
    bool Characteristic = true;
    bool Frequent = false;
    bool QuasiPermanent = true;
    bool Seismic = false;
    uint8_t EqFlag = 0; // 1: EN 1990 (6.10a) and (6.10b); 0: (6.10)
    double Ksi = 0.85;  // EN 1990 (6.10b): reduction of the unfavourable permanent actions
    double PsiK = 1.0;  // NEN 6702: factor on psi0 in the quasi-permanent and seismic combinations
    int32_t Tref = 50;  // NEN 6702: reference period in years
};

// Which limit state: 1 fundamental, 2 characteristic, 3 quasi-permanent, 4 seismic, 5 frequent.
enum TGeneratedLimitState : int32_t {
    glsFundamental = 1,
    glsCharacteristic = 2,
    glsQuasiPermanent = 3,
    glsSeismic = 4,
    glsFrequent = 5,
};

class TCombinationGenerator {
public:
    // Progress: the text of each limit state (empty: unchanged) and a position in percent (-1:
    // unchanged). Without one, the run monitor shows it.
    using TProgress = std::function<void(const std::string& text, int position)>;

    explicit TCombinationGenerator(TCombinaties& Combinations, TProgress Progress = {});

    // The whole command after the dialog: the load-group combinations, then the limit states by code
    // (the rule lists for ASCE 7-10 and NSR-10). The combinations an earlier run made are made anew; one
    // that this run does not make again with the same factors (changed by the engineer, or made with
    // other choices) goes only after the engineer said so (text 31444): kept, it stays where it stands
    // with its name and the new set numbers on past it. False when the engineer went back from that
    // question: the combinations are then as they were.
    bool Generate(const TGenerationOptions& Options);
    void GenerateCombinations(bool Characteristic, bool Frequent, double Ksi, double PsiK, int32_t Tref, uint8_t EqFlag,
                              bool Seismic, bool Fundamental, bool QuasiPermanent);
    // The number of combinations kept.
    int32_t GenerateLimitState(int32_t Which, uint8_t EqFlag, int32_t Tref, double PsiK, double Ksi);
    // The ASCE 7-10 2.3.2 rules 1..16 (ultimate; under NSR-10 with the B.2.4 wind factors) and the
    // serviceability rules 1..3: write the factor pair of every load-group entry by its load type.
    void SetRuleFactors(int32_t Rule);
    void SetServiceRuleFactors(int32_t Rule);
    // The default set a structure window asks for: the load-group combinations and the fundamental,
    // characteristic and quasi-permanent ones of the code family in force; the static combinations
    // there were go first. True when combinations were deleted.
    bool RegenerateDefault();
    // The combinations the program made by code made again for the load groups as they are now: the
    // load-group combinations, and the limit states that had combinations with a generated name, with the
    // options the engineer chose for the generation (Chosen: the equations of EN 1990 and xi, the factors of
    // NEN 6702; its limit states are not taken). Every other combination stays, without a question. False
    // when no combination was made by code (nothing changes then).
    bool RemakeCodeMadeCombinations(const TGenerationOptions& Chosen = TGenerationOptions{});

private:
    void Report(const std::string& text, int position);
    void GenerateAmericanRules(const TGenerationOptions& Options);
    // The load-group combinations when asked, then the limit states of Options, added to what is there.
    void MakeSet(const TGenerationOptions& Options);

    TCombinaties& C;
    TProgress FProgress;
};

} // namespace veltrik
