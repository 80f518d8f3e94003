#pragma once
// What CheckOrder answers: whether an order may be given now, or why not. The level shows
// the refusal hint of the positive codes; the negative ones refuse without a word.

enum OrderStatus
{
    ORDER_NO_PLACE = -3,
    ORDER_BUSY = -2,
    ORDER_NOTHING_TO_DO = -1,
    ORDER_ALLOWED = 0,
    ORDER_PATH_BLOCKED = 1,
    ORDER_NEED_MORE = 2,
    ORDER_DYNAMITE_BLOCKED = 3,
    ORDER_HOSPITAL_BROKEN = 4,
    ORDER_POLICE_BROKEN = 5,
    ORDER_FIRE_STATION_BROKEN = 6,
    ORDER_NO_FREE_MEDIC = 7,
    ORDER_NO_FREE_COP = 8,
    ORDER_NO_FREE_FIREFIGHTER = 9,
    ORDER_NO_FIRE_STATION = 10,
    // A vehicle's trip: the hint names the job's own vehicle or port (RefusalOf, JobCheck.h).
    ORDER_VEHICLE_BUSY = 11,
    ORDER_PORT_BROKEN = 12,
    // A free slot button pressed while no villager waits at the base or is on the way back.
    ORDER_NO_PERSON_IN_BASE = 13,
};

// The locale key of the hint that says why, or null for a code that shows none or whose
// words depend on the job.
inline const char* RefusalKeyOf(int code)
{
    static const char* const kKeys[] = {
        "PathIsBlocked",          "NeedMore",           "PathToDynamiteIsBlocked",
        "HospitalNotRepaired",    "PoliceStationNotRepaired",
        "FireStationNotRepaired", "NoFreeMedics",       "NoFreeCops",
        "NoFreeFirefighters",     "NoFireStation"};
    if (code == ORDER_NO_PERSON_IN_BASE)
        return "NoPersonInBase";
    if (code < ORDER_PATH_BLOCKED || code > ORDER_NO_FIRE_STATION)
        return nullptr;
    return kKeys[code - ORDER_PATH_BLOCKED];
}
