#pragma once
// The circular plate of a tube member and the connecting tee and connecting plate of a member: stored
// and copied with the joint, never exchanged with the connection program.

#include <array>
#include <memory>
#include <string>

#include "connections/model/TBolts.h"
#include "connections/model/TConnectionElement.h"
#include "connections/model/TMemberLoads.h"

namespace veltrik {

class TMateriaal;
class TSectie;
class TTubeFC;

class TPlaqueCirculaire : public TConnectionElement {
public:
    static constexpr int32_t kVersion = 100;
    explicit TPlaqueCirculaire(TTubeFC* owner = nullptr);
    ~TPlaqueCirculaire() override;
    const char* ClassName() const override { return "TPlaqueCirculaire"; }
    void Assign(const TPlaqueCirculaire& source);
    void AssignElement(const TConnectionElement& source) override;
    void WriteToStream(BlockFile& F) const override;
    void ReadFromStream(bool& OK, BlockFile& F) override;
    TMateriaal* GetMaterial() const { return FMaterial.get(); }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }
    TTubeFC* GetOwner() const { return FOwner; }

private:
    TTubeFC* FOwner;
    std::string FAuxText1, FAuxText2;
    bool FAuxFlag1 = false, FAuxFlag2 = false;
    std::unique_ptr<TMateriaal> FMaterial;
    std::unique_ptr<TGroupeBoulon> FBolts;
};

class TConnectingTee : public TConnectionElement {
public:
    static constexpr int32_t kVersion = 100;
    TConnectingTee();
    ~TConnectingTee() override;
    const char* ClassName() const override { return "TConnectingTee"; }
    int32_t GetPosition() const override { return FPosition; }
    void SetPosition(int32_t v) { FPosition = v; }
    void Assign(const TConnectingTee& source);
    void AssignElement(const TConnectionElement& source) override;
    void WriteToStream(BlockFile& F) const override;
    void ReadFromStream(bool& OK, BlockFile& F) override;
    TSectie* GetSection() const { return FSection.get(); }
    TGroupeBoulon* GetBolts1() const { return FBolts1.get(); }
    TGroupeBoulon* GetBolts2() const { return FBolts2.get(); }

private:
    std::array<double, 3> FAuxValues{};
    int32_t FPosition = 0;
    std::unique_ptr<TSectie> FSection;
    std::unique_ptr<TGroupeBoulon> FBolts1, FBolts2;
};

class TConnectingPlate : public TConnectionElement {
public:
    static constexpr int32_t kVersion = 100;
    TConnectingPlate();
    ~TConnectingPlate() override;
    const char* ClassName() const override { return "TConnectingPlate"; }
    int32_t GetPosition() const override { return FPosition; }
    void SetPosition(int32_t v) { FPosition = v; }
    void Assign(const TConnectingPlate& source);
    void AssignElement(const TConnectionElement& source) override;
    void WriteToStream(BlockFile& F) const override;
    void ReadFromStream(bool& OK, BlockFile& F) override;
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }
    TGroupeSoudure* GetWelds2() const { return FWelds2.get(); }
    TMateriaal* GetMaterial() const { return FMaterial.get(); }

private:
    std::array<double, 7> FAuxValues{};
    int32_t FAuxInt1 = 0, FAuxInt2 = 0;
    int32_t FPosition = 0;
    std::unique_ptr<TGroupeBoulon> FBolts;
    std::unique_ptr<TGroupeSoudure> FWelds1, FWelds2;
    std::unique_ptr<TMateriaal> FMaterial;
};

} // namespace veltrik
