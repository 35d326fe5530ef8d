// The save document as a cache or the server stores it, and as the server returns it inside its record;
// then the normalisation every reader applies. Whatever reads must normalise to a fixed point and write a
// document that reads back to itself.

#include "fuzz_support.h"
#include "game/cloud/cloud_records.h"
#include "game/save/player_save_data.h"
#include "game/save/save_json.h"

namespace {

using Velmo::Save::PlayerSaveData;

void Normalise(PlayerSaveData save) {
    save.EnsureDefaults();
    PlayerSaveData again = save;
    again.EnsureDefaults();
    Velmo::Fuzz::Require(again == save);
    Velmo::Engine::Result<PlayerSaveData> back = Velmo::Save::ReadSaveJson(Velmo::Save::WriteSaveJson(save));
    Velmo::Fuzz::Require(back.Ok() && *back == save);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Velmo::Fuzz::DropLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Velmo::Fuzz::Text(data, size);
    if (Velmo::Engine::Result<PlayerSaveData> save = Velmo::Save::ReadSaveJson(text)) Normalise(*save);
    if (Velmo::Engine::Result<Velmo::Cloud::CloudRecord> record = Velmo::Cloud::ReadCloudRecord(text);
        record && record->save)
        Normalise(*record->save);
    return 0;
}
