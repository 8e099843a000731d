/*
 * Turns the JSON floor plan into plain structs and reports bad entries through the reader's Fail.
 * Small readers for pairs, points and lists are combined into readers for props, furniture and
 * rooms, and the room's origin is passed down so that each z is shifted into the shop's frame.
 * Rooms are read before the displays, which look up their room's origin, and before the check that
 * counts furniture across the whole shop. The game's plan is read on first use and then kept.
 */
#include "scene/floor/FloorPlan.h"

#include "core/enums/EnumNames.h"
#include "core/tables/TableFields.h"
#include "platform/data/JsonReader.h"

namespace ff::scene {
namespace {

constexpr std::size_t kRoomCount = 4;
/// A room's front wall stands this far before its origin.
constexpr float kThreshold = 0.1f;

Vec2 ReadPair(const JsonReader& value) {
    const auto pair = value.Items(2);
    return {pair[0].AsFloat(), pair[1].AsFloat()};
}

// The file's second number becomes z, and only z takes the origin: [0.5, 0.3] in a room whose
// origin is 2 becomes (0.5, 0, 2.3).
Vec3 ReadPoint(const JsonReader& value, float origin = 0) {
    const Vec2 point = ReadPair(value);
    return {point.x, 0, point.y + origin};
}

List<Vec3> ReadPoints(const JsonReader& value, float origin = 0) {
    List<Vec3> points;
    for (const JsonReader& point : value.Items())
        points.push_back(ReadPoint(point, origin));
    return points;
}

List<Lane> ReadLanes(const JsonReader& value, float origin = 0) {
    List<Lane> lanes;
    for (const JsonReader& lane : value.Items())
        lanes.push_back(ReadPoints(lane, origin));
    return lanes;
}

PropMaker ReadPropModel(const JsonReader& value) {
    // The indoor catalogue comes first, so it wins if both hold the name.
    for (const PropCatalogue* catalogue : {&IndoorProps(), &OutdoorProps()})
        if (const auto found = catalogue->find(value.AsString()); found != catalogue->end())
            return found->second;
    value.Fail("is not a prop");
}

/// An entry with "count" and "step" is a row, whose props take its "colors" in turn.
void ReadPropRow(const JsonReader& entry, float origin, List<PropPlan>& props) {
    List<Color> colors;
    if (entry.Has("colors"))
        for (const JsonReader& color : entry["colors"].Items())
            colors.push_back(fields::HexColor(color));
    // Leaves at least one colour in the list, which the remainder by its count below depends on.
    // An empty "colors" falls back to "color", and without that to the default colour.
    if (colors.empty())
        colors.push_back(entry.Has("color") ? fields::HexColor(entry["color"]) : Color{});

    const int count = entry.IntOr("count", 1);
    const Vec3 first = ReadPoint(entry["at"], origin) + kUp * entry.FloatOr("height", 0);
    // A step is a difference between two places, so it is read without the origin. It is required
    // only for a count above 1.
    const Vec3 step = count > 1 ? ReadPoint(entry["step"]) : Vec3{};
    // With three props, two colours, a first x of 0.5 and a step of 0.2, they stand at 0.5, 0.7
    // and 0.9 in the first, second and first colour. A count of 0 adds none.
    for (int i = 0; i < count; ++i)
        props.push_back({ReadPropModel(entry["model"]), first + step * static_cast<float>(i), entry.FloatOr("yaw", 0),
                         entry.FloatOr("scale", 1), colors[i % colors.Count()]});
}

List<PropPlan> ReadProps(const JsonReader& value, float origin = 0) {
    List<PropPlan> props;
    for (const JsonReader& entry : value.Items())
        ReadPropRow(entry, origin, props);
    return props;
}

FurniturePlan ReadFurniture(const JsonReader& entry, float origin) {
    // An unknown name and the name of None itself both end up as None, so one test refuses both.
    const auto type = EnumFromName<EShelfType>(entry["type"].AsString()).value_or(EShelfType::None);
    if (type == EShelfType::None)
        entry["type"].Fail("is not a shelf type");
    const std::string model = entry["model"].AsString();
    const FurnitureMaker make = FindFurniture(model);
    if (!make)
        entry["model"].Fail("is not a piece of furniture");
    return {type, make, ReadPoint(entry["at"], origin), fields::HexColor(entry["color"]), FurniturePicture(model)};
}

RoomPlan ReadRoom(const JsonReader& entry) {
    RoomPlan room;
    // The origin has to be set before the lanes, furniture and props are read, since they are all
    // shifted by it.
    room.origin = entry["origin"].AsFloat();
    room.front = room.origin - kThreshold;
    // The depth counts from the front wall, not from the origin. An origin of 1.2 and a depth of 1
    // give a front of 1.1 and a back of 2.1.
    room.back = room.front + entry["depth"].AsFloat();
    const auto tiles = entry["tiles"].Items(2);
    room.tile = fields::HexColor(tiles[0]);
    room.otherTile = fields::HexColor(tiles[1]);
    room.wall = fields::HexColor(entry["wall"]);
    room.trim = fields::HexColor(entry["trim"]);
    room.lanes = ReadLanes(entry["lanes"], room.origin);
    for (const JsonReader& piece : entry["furniture"].Items())
        room.furniture.push_back(ReadFurniture(piece, room.origin));
    room.props = ReadProps(entry["props"], room.origin);
    return room;
}

// Counts over all rooms together, so a piece may move to another room but may not be left out or
// placed twice: counts of 0 and 2 both fail. A new shelf type therefore needs a place in the plan
// as well.
void CheckEveryPieceStandsOnce(const JsonReader& source, const List<RoomPlan>& rooms) {
    List<int> counts(kShelfTypeCount, 0);
    for (const RoomPlan& room : rooms)
        for (const FurniturePlan& piece : room.furniture)
            ++counts[piece.type];
    for (int type = 0; type < kShelfTypeCount; ++type)
        if (counts[type] != 1)
            source.Fail("must hold " + std::string(EnumName(static_cast<EShelfType>(type))) + " exactly once");
}

DisplayPlan ReadDisplay(const JsonReader& entry, const List<RoomPlan>& rooms) {
    const int room = entry["room"].AsInt();
    // Checked before the room's origin is looked up with this index.
    if (!rooms.HasIndex(room))
        entry["room"].Fail("is not a room");
    return {room, ReadPoint(entry["at"], rooms[room].origin), entry["spacing"].AsFloat()};
}

} // namespace

const FloorPlan& FloorPlan::Get() {
    // Initialised by the first call and kept until the program ends, so later changes to the file
    // are not picked up.
    static const FloorPlan kPlan = Read(JsonReader::FromDataFile("floor_plan.json"));
    return kPlan;
}

FloorPlan FloorPlan::Read(const JsonReader& file) {
    FloorPlan plan;
    const JsonReader view = file["view"];
    // Filled by position: the values must stay in the order in which ViewPlan declares its fields.
    plan.view = {view["turn"].AsFloat(),    view["pitch"].AsFloat(),  view["distance"].AsFloat(),
                 ReadPoint(view["centre"]), ReadPair(view["panMin"]), ReadPair(view["panMax"])};
    plan.width = file["width"].AsFloat();
    for (const JsonReader& x : file["innerDoors"].Items())
        plan.innerDoors.push_back(x.AsFloat());
    plan.waypointSpacing = file["waypointSpacing"].AsFloat();
    if (plan.waypointSpacing <= 0)
        file["waypointSpacing"].Fail("must be above 0");

    const JsonReader street = file["street"];
    plan.streetLanes = ReadLanes(street["lanes"]);
    plan.streetEnds = ReadPoints(street["ends"]);
    plan.door = ReadPoint(street["door"]);
    plan.entrance = ReadPoint(street["entrance"]);
    plan.traderSpot = ReadPoint(file["visitors"]["trader"]);
    plan.lenderSpots = ReadPoints(file["visitors"]["lender"]);

    for (const JsonReader& room : file["rooms"].Items(kRoomCount))
        plan.rooms.push_back(ReadRoom(room));
    // Has to wait until the last room is read, because the pieces are spread over all of them.
    CheckEveryPieceStandsOnce(file["rooms"], plan.rooms);

    plan.nameSign = ReadPoint(file["nameSign"]);
    plan.stands = ReadDisplay(file["stands"], plan.rooms);
    plan.pedestals = ReadDisplay(file["pedestals"], plan.rooms);
    plan.decorations = ReadPoints(file["decorations"]);
    // Read without an origin, as are the props below, because they serve any closed room. Whoever
    // places them adds that room's origin.
    plan.lockSign = ReadPoint(file["closedRoom"]["sign"]);
    plan.closedRoomProps = ReadProps(file["closedRoom"]["props"]);
    plan.outside = ReadProps(file["outside"]);
    return plan;
}

} // namespace ff::scene
