#include "rules/mutations.h"

namespace trivens {

const MutationRow MUTATIONS[17] = {
    {Trait::Vital, "Label3", "Жизнеспособность:", &TGamer::vital, 70, NO_CAP, NO_CAP},
    {Trait::Reg, "Label4", "Регенерация:", &TGamer::reg, 300, NO_CAP, NO_CAP},
    {Trait::Speed, "Label5", "Подвижность:", &TGamer::speed, 1000, NO_CAP, NO_CAP},
    {Trait::Agsize, "Label7", "Уровень агрессии:", &TGamer::agsize, 5, NO_CAP, NO_CAP},
    {Trait::Sensor, "Label8", "Уровень сенсоров:", &TGamer::sensor, 250, NO_CAP, 36},
    {Trait::Kolschup, "Label9", "Щупальца:", &TGamer::kolschup, 200, TENTACLE_SLOTS,
     TENTACLE_SLOTS},
    {Trait::Urschup, "Label11", "Уровень щупалец:", &TGamer::urschup, 600, 10, 10},
    {Trait::Schip, "Label12", "Уровень шипа:", &TGamer::schip, 30, NO_CAP, NO_CAP},
    {Trait::Lezvie, "Label13", "Уровень лезвий:", &TGamer::lezvie, 30, NO_CAP, NO_CAP},
    {Trait::Kleschni, "Label15", "Уровень клешней:", &TGamer::kleschni, 30, NO_CAP, NO_CAP},
    {Trait::Hvost, "Label17", "Уровень хвоста:", &TGamer::hvost, 30, NO_CAP, NO_CAP},
    {Trait::Spory, "Label14", "Уровень спор:", &TGamer::spory, 30, NO_CAP, NO_CAP},
    {Trait::Zschip, "Label16", "Защита от колющей атаки:", &TGamer::Zschip, 80, NO_CAP, NO_CAP},
    {Trait::Zlezvie, "Label19", "Защита от режущей атаки:", &TGamer::Zlezvie, 80, NO_CAP,
     NO_CAP},
    {Trait::Zkleschni, "Label21", "Защита от рубящей атаки:", &TGamer::Zkleschni, 80, NO_CAP,
     NO_CAP},
    {Trait::Zhvost, "Label23", "Защита от удушающей атаки:", &TGamer::Zhvost, 80, NO_CAP,
     NO_CAP},
    {Trait::Zspory, "Label25", "Защита от кислотной атаки:", &TGamer::Zspory, 80, NO_CAP,
     NO_CAP},
};

const MutationRow& MutationOf(Trait trait) {
    for (const MutationRow& row : MUTATIONS)
        if (row.trait == trait)
            return row;
    return MUTATIONS[0];
}

const MutationRow* MutationByLabel(std::string_view label) {
    for (const MutationRow& row : MUTATIONS)
        if (label == row.label)
            return &row;
    return nullptr;
}

std::int64_t MutationCost(Trait trait, std::int64_t level) {
    if (trait == Trait::Agsize)
        return 5;
    return MutationOf(trait).unit * (level + 1);
}

} // namespace trivens
