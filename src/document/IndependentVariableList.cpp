/*
 * Holds the fixed catalogue of variables that a ballistics table or graph can be run against, and
 * tracks which one is chosen. The constexpr arrays split the quantities of an entry into
 * dependents and constants, kEntries binds them to names, formats and default ranges, and the
 * constructor copies that order into m_entries. An int index into that order links the methods:
 * Find turns a name into one, the combo box carries it as item data, and SetCurrent stores it in
 * m_iCurrent. Lookups check the index first, so a bad one yields an empty name or leaves the
 * choice as it was.
 */
#include "document/IndependentVariableList.h"

#include "document/VariableUnits.h"

#include <cstring>
#include <iterator>

namespace
{
// The rows (dependents) and information-block constants of each entry. The orders differ from
// entry to entry on purpose; the table and the report follow them.
constexpr int kRangeRows[] = {
    VAR_DROP,       VAR_HEIGHT_IN,   VAR_HEIGHT_MOA,   VAR_HEIGHT_MILS,
    VAR_WINDAGE_IN, VAR_WINDAGE_MOA, VAR_WINDAGE_MILS, VAR_TIME,
    VAR_VELOCITY,   VAR_ENERGY,      VAR_PF,           VAR_GROUP_IN,
    VAR_GROUP_MOA,  VAR_GROUP_MILS,  VAR_HIT_PERCENT,  VAR_GROUPS_PER_HIT};
// The 16 rows above and these 25 constants share no id, so a quantity is shown either as varying
// with range or as fixed, not as both. VAR_RANGE is in neither list, being the swept variable.
// When a new VAR_ id is added, decide for each entry which side it belongs to; the compiler does
// not notice an id that was left out.
constexpr int kRangeConstants[] = {VAR_MIDRANGE_HEIGHT,
                                   VAR_MIDRANGE,
                                   VAR_ZERO,
                                   VAR_NEAR_ZERO,
                                   VAR_PB_SIZE,
                                   VAR_PB_RANGE,
                                   VAR_MV,
                                   VAR_MV_SDEV,
                                   VAR_BC,
                                   VAR_MASS,
                                   VAR_SIGHT_HEIGHT,
                                   VAR_SIGHT_ANGLE,
                                   VAR_SA_OFFSET,
                                   VAR_BAROMETER,
                                   VAR_INCLINE,
                                   VAR_WIND,
                                   VAR_WIND_ERROR,
                                   VAR_WIND_DIR,
                                   VAR_TEMPERATURE,
                                   VAR_ALTITUDE,
                                   VAR_GRAVITY,
                                   VAR_SHOTS,
                                   VAR_ACCURACY,
                                   VAR_DESIRED_GROUP,
                                   VAR_SIMULATIONS};
// Besides Range, this is the one entry with a fixed range of -1; the others use 100 yards.
// VAR_SIGHT_ANGLE is a result here, because another zero distance needs another sight angle. The
// table starts at 100 with step 50, so its tenth value is 100 + 9 * 50 = 550, which is also where
// the graph ends.
constexpr int kZeroRows[] = {
    VAR_SIGHT_ANGLE, VAR_WINDAGE_IN, VAR_WINDAGE_MOA, VAR_WINDAGE_MILS,  VAR_TIME,
    VAR_VELOCITY,    VAR_NEAR_ZERO,  VAR_PB_SIZE,     VAR_PB_RANGE,      VAR_MIDRANGE_HEIGHT,
    VAR_MIDRANGE,    VAR_DROP,       VAR_PF,          VAR_ENERGY,        VAR_GROUP_IN,
    VAR_GROUP_MOA,   VAR_GROUP_MILS, VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_SIGHT_HEIGHT is held while the sight angle is a row: with the sight at a given height, a new
// zero is reached through the angle. Listing the angle here too would report a changing value as a
// constant.
constexpr int kZeroConstants[] = {
    VAR_SA_OFFSET,   VAR_MV,        VAR_MV_SDEV, VAR_BC,       VAR_MASS,          VAR_SIGHT_HEIGHT,
    VAR_GRAVITY,     VAR_BAROMETER, VAR_INCLINE, VAR_WIND,     VAR_WIND_ERROR,    VAR_WIND_DIR,
    VAR_TEMPERATURE, VAR_ALTITUDE,  VAR_SHOTS,   VAR_ACCURACY, VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// Choosing the near zero settles the sight angle, and with it the far zero (VAR_ZERO), the
// midrange and the point-blank figures, so these follow as rows.
constexpr int kNearZeroRows[] = {VAR_HEIGHT_IN,   VAR_HEIGHT_MOA,      VAR_HEIGHT_MILS,
                                 VAR_ZERO,        VAR_PB_SIZE,         VAR_PB_RANGE,
                                 VAR_SIGHT_ANGLE, VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE};
// Drop, windage, time and velocity belong here because the entry works at a fixed 100 yards:
// setting the sight differently is treated as leaving the bullet's flight to that distance
// unchanged. The heights, which depend on the line of sight, are rows instead.
constexpr int kNearZeroConstants[] = {
    VAR_SA_OFFSET,   VAR_MV,           VAR_MV_SDEV,       VAR_VELOCITY,
    VAR_ENERGY,      VAR_PF,           VAR_MASS,          VAR_DROP,
    VAR_WINDAGE_IN,  VAR_WINDAGE_MOA,  VAR_WINDAGE_MILS,  VAR_TIME,
    VAR_BC,          VAR_SIGHT_HEIGHT, VAR_BAROMETER,     VAR_INCLINE,
    VAR_WIND,        VAR_WIND_ERROR,   VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_ALTITUDE,    VAR_GRAVITY,      VAR_SHOTS,         VAR_GROUP_IN,
    VAR_GROUP_MOA,   VAR_GROUP_MILS,   VAR_ACCURACY,      VAR_DESIRED_GROUP,
    VAR_SIMULATIONS, VAR_HIT_PERCENT,  VAR_GROUPS_PER_HIT};
// The ballistic coefficient governs how drag slows the bullet, so 22 ids vary with it, from drop
// through to the group figures. VAR_VELOCITY is a row while VAR_MV, the muzzle value, is an input
// and stays among the constants.
constexpr int kBcRows[] = {
    VAR_DROP,        VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS, VAR_WINDAGE_IN,
    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS,    VAR_TIME,       VAR_VELOCITY,    VAR_ENERGY,
    VAR_PF,          VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,        VAR_NEAR_ZERO,
    VAR_PB_SIZE,     VAR_PB_RANGE,        VAR_GROUP_IN,   VAR_GROUP_MOA,   VAR_GROUP_MILS,
    VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// The sight angle is held here and the zero distances are rows. That is the reverse of the Zero
// entry, where the zero is swept and the angle follows; keep the two consistent when moving either
// id.
constexpr int kBcConstants[] = {
    VAR_MV,        VAR_MV_SDEV, VAR_MASS,  VAR_SIGHT_HEIGHT, VAR_SIGHT_ANGLE,   VAR_SA_OFFSET,
    VAR_BAROMETER, VAR_INCLINE, VAR_WIND,  VAR_WIND_ERROR,   VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_ALTITUDE,  VAR_GRAVITY, VAR_SHOTS, VAR_ACCURACY,     VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// Holds the same ids in the same order as kBcRows, but as an array of its own, so one entry can be
// reordered without disturbing the other.
constexpr int kMvRows[] = {
    VAR_DROP,        VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS, VAR_WINDAGE_IN,
    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS,    VAR_TIME,       VAR_VELOCITY,    VAR_ENERGY,
    VAR_PF,          VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,        VAR_NEAR_ZERO,
    VAR_PB_SIZE,     VAR_PB_RANGE,        VAR_GROUP_IN,   VAR_GROUP_MOA,   VAR_GROUP_MILS,
    VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// Differs from kBcConstants by having VAR_BC in place of VAR_MV, since each of the two leaves out
// its own swept variable. VAR_MV_SDEV stays a constant: the spread of the muzzle velocity is not
// taken to grow with the velocity.
constexpr int kMvConstants[] = {
    VAR_BC,      VAR_MASS,  VAR_SIGHT_HEIGHT, VAR_SIGHT_ANGLE, VAR_SA_OFFSET,     VAR_BAROMETER,
    VAR_INCLINE, VAR_WIND,  VAR_WIND_ERROR,   VAR_WIND_DIR,    VAR_TEMPERATURE,   VAR_ALTITUDE,
    VAR_GRAVITY, VAR_SHOTS, VAR_MV_SDEV,      VAR_ACCURACY,    VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// The spread of muzzle velocity affects the scatter of the shots and not the mean path, which
// leaves five rows. The entry has index 5 but first file version 2, while its neighbours have 0,
// so the version in kEntries and not the position tells whether a file holds it.
constexpr int kMvSdevRows[] = {VAR_GROUP_IN, VAR_GROUP_MOA, VAR_GROUP_MILS, VAR_HIT_PERCENT,
                               VAR_GROUPS_PER_HIT};
// The mean trajectory is listed here, VAR_VELOCITY and VAR_DROP included, which makes 35 constants
// against 5 rows.
constexpr int kMvSdevConstants[] = {
    VAR_DROP,        VAR_WINDAGE_IN,    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS,
    VAR_HEIGHT_IN,   VAR_HEIGHT_MOA,    VAR_HEIGHT_MILS, VAR_MIDRANGE_HEIGHT,
    VAR_MIDRANGE,    VAR_ZERO,          VAR_NEAR_ZERO,   VAR_PB_SIZE,
    VAR_PB_RANGE,    VAR_VELOCITY,      VAR_ENERGY,      VAR_PF,
    VAR_TIME,        VAR_BAROMETER,     VAR_MV,          VAR_BC,
    VAR_MASS,        VAR_SIGHT_HEIGHT,  VAR_SIGHT_ANGLE, VAR_SA_OFFSET,
    VAR_INCLINE,     VAR_WIND,          VAR_WIND_ERROR,  VAR_WIND_DIR,
    VAR_TEMPERATURE, VAR_ALTITUDE,      VAR_GRAVITY,     VAR_SHOTS,
    VAR_ACCURACY,    VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// At a given velocity, kinetic energy is proportional to mass: going from 50 to 100 grains doubles
// it. The rest of the trajectory does not respond, as long as the ballistic coefficient is held.
constexpr int kMassRows[] = {VAR_ENERGY, VAR_PF};
// VAR_BC in this list is what keeps drop, windage, time and velocity constant too. If the
// coefficient were ever made to follow the mass, those ids would have to move to kMassRows.
constexpr int kMassConstants[] = {VAR_MV,
                                  VAR_MV_SDEV,
                                  VAR_DROP,
                                  VAR_HEIGHT_IN,
                                  VAR_HEIGHT_MOA,
                                  VAR_HEIGHT_MILS,
                                  VAR_WINDAGE_IN,
                                  VAR_WINDAGE_MOA,
                                  VAR_WINDAGE_MILS,
                                  VAR_TIME,
                                  VAR_MIDRANGE_HEIGHT,
                                  VAR_MIDRANGE,
                                  VAR_ZERO,
                                  VAR_NEAR_ZERO,
                                  VAR_PB_SIZE,
                                  VAR_PB_RANGE,
                                  VAR_BC,
                                  VAR_VELOCITY,
                                  VAR_SIGHT_HEIGHT,
                                  VAR_SIGHT_ANGLE,
                                  VAR_SA_OFFSET,
                                  VAR_BAROMETER,
                                  VAR_INCLINE,
                                  VAR_WIND,
                                  VAR_WIND_ERROR,
                                  VAR_WIND_DIR,
                                  VAR_TEMPERATURE,
                                  VAR_ALTITUDE,
                                  VAR_GRAVITY,
                                  VAR_SHOTS,
                                  VAR_GROUP_IN,
                                  VAR_GROUP_MOA,
                                  VAR_GROUP_MILS,
                                  VAR_ACCURACY,
                                  VAR_DESIRED_GROUP,
                                  VAR_HIT_PERCENT,
                                  VAR_GROUPS_PER_HIT,
                                  VAR_SIMULATIONS};
// Raising the sight moves the line of sight against the bullet's path, so the heights and the
// distances where the two cross change. VAR_DROP is not a row, as it is treated as independent of
// the sight.
constexpr int kSightHeightRows[] = {VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,
                                    VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,
                                    VAR_NEAR_ZERO,       VAR_PB_SIZE,    VAR_PB_RANGE};
// VAR_SIGHT_ANGLE is held, which is why the zero may wander as the sight is raised. Holding the
// zero instead would turn the angle into a result.
constexpr int kSightHeightConstants[] = {VAR_MV,
                                         VAR_MV_SDEV,
                                         VAR_VELOCITY,
                                         VAR_ENERGY,
                                         VAR_PF,
                                         VAR_DROP,
                                         VAR_WINDAGE_IN,
                                         VAR_WINDAGE_MOA,
                                         VAR_WINDAGE_MILS,
                                         VAR_TIME,
                                         VAR_BC,
                                         VAR_MASS,
                                         VAR_SIGHT_ANGLE,
                                         VAR_SA_OFFSET,
                                         VAR_BAROMETER,
                                         VAR_INCLINE,
                                         VAR_WIND,
                                         VAR_WIND_ERROR,
                                         VAR_WIND_DIR,
                                         VAR_TEMPERATURE,
                                         VAR_ALTITUDE,
                                         VAR_GRAVITY,
                                         VAR_SHOTS,
                                         VAR_GROUP_IN,
                                         VAR_GROUP_MOA,
                                         VAR_GROUP_MILS,
                                         VAR_ACCURACY,
                                         VAR_DESIRED_GROUP,
                                         VAR_SIMULATIONS,
                                         VAR_HIT_PERCENT,
                                         VAR_GROUPS_PER_HIT};
// The same 22 ids as kBcRows, with velocity, energy and VAR_PF placed ahead of windage, so the two
// lists cannot be swapped without changing the order of the output.
constexpr int kTemperatureRows[] = {
    VAR_DROP,        VAR_HEIGHT_IN,     VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,
    VAR_VELOCITY,    VAR_ENERGY,        VAR_PF,         VAR_WINDAGE_IN,
    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS,  VAR_TIME,       VAR_MIDRANGE_HEIGHT,
    VAR_MIDRANGE,    VAR_ZERO,          VAR_NEAR_ZERO,  VAR_PB_SIZE,
    VAR_PB_RANGE,    VAR_GROUP_IN,      VAR_GROUP_MOA,  VAR_GROUP_MILS,
    VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_MV is a constant, so temperature acts through the air and not through the muzzle velocity.
// Barometer and altitude are held as well, which leaves temperature as the one changing property
// of the air.
constexpr int kTemperatureConstants[] = {
    VAR_MV,        VAR_MV_SDEV,   VAR_BC,      VAR_MASS,     VAR_SIGHT_HEIGHT,  VAR_SIGHT_ANGLE,
    VAR_SA_OFFSET, VAR_BAROMETER, VAR_INCLINE, VAR_WIND,     VAR_WIND_ERROR,    VAR_WIND_DIR,
    VAR_ALTITUDE,  VAR_GRAVITY,   VAR_SHOTS,   VAR_ACCURACY, VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// VAR_PB_RANGE and VAR_SIGHT_ANGLE are results here: allowing a larger point-blank size changes
// how the sight is set and how far the bullet stays within that size.
constexpr int kPbSizeRows[] = {VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,
                               VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,
                               VAR_NEAR_ZERO,       VAR_PB_RANGE,   VAR_SIGHT_ANGLE};
// Matches kNearZeroConstants id for id. Both entries let the sight angle follow from the swept
// value and hold the flight to the fixed range of 100 yards.
constexpr int kPbSizeConstants[] = {
    VAR_SA_OFFSET,   VAR_MV,           VAR_MV_SDEV,       VAR_VELOCITY,
    VAR_ENERGY,      VAR_PF,           VAR_MASS,          VAR_DROP,
    VAR_WINDAGE_IN,  VAR_WINDAGE_MOA,  VAR_WINDAGE_MILS,  VAR_TIME,
    VAR_BC,          VAR_SIGHT_HEIGHT, VAR_BAROMETER,     VAR_INCLINE,
    VAR_WIND,        VAR_WIND_ERROR,   VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_ALTITUDE,    VAR_GRAVITY,      VAR_SHOTS,         VAR_GROUP_IN,
    VAR_GROUP_MOA,   VAR_GROUP_MILS,   VAR_ACCURACY,      VAR_DESIRED_GROUP,
    VAR_SIMULATIONS, VAR_HIT_PERCENT,  VAR_GROUPS_PER_HIT};
// The mirror of kPbSizeRows: the point-blank range is swept and VAR_PB_SIZE becomes a result. Of
// this pair, the id that is swept must stay out of its own rows.
constexpr int kPbRangeRows[] = {VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,
                                VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,
                                VAR_NEAR_ZERO,       VAR_PB_SIZE,    VAR_SIGHT_ANGLE};
// The same set as kPbSizeConstants, except that accuracy and desired group come before the three
// group sizes here.
constexpr int kPbRangeConstants[] = {VAR_SA_OFFSET,
                                     VAR_MV,
                                     VAR_MV_SDEV,
                                     VAR_VELOCITY,
                                     VAR_ENERGY,
                                     VAR_PF,
                                     VAR_MASS,
                                     VAR_DROP,
                                     VAR_WINDAGE_IN,
                                     VAR_WINDAGE_MOA,
                                     VAR_WINDAGE_MILS,
                                     VAR_TIME,
                                     VAR_BC,
                                     VAR_SIGHT_HEIGHT,
                                     VAR_BAROMETER,
                                     VAR_INCLINE,
                                     VAR_WIND,
                                     VAR_WIND_ERROR,
                                     VAR_WIND_DIR,
                                     VAR_TEMPERATURE,
                                     VAR_ALTITUDE,
                                     VAR_GRAVITY,
                                     VAR_SHOTS,
                                     VAR_ACCURACY,
                                     VAR_DESIRED_GROUP,
                                     VAR_GROUP_IN,
                                     VAR_GROUP_MOA,
                                     VAR_GROUP_MILS,
                                     VAR_SIMULATIONS,
                                     VAR_HIT_PERCENT,
                                     VAR_GROUPS_PER_HIT};
// Here the angle is the input and the zeros are results, so VAR_SIGHT_ANGLE is absent, unlike in
// the near-zero and point-blank rows. The table starts at 4 with step 1, which puts its tenth
// value at 13, the end of the graph.
constexpr int kSightAngleRows[] = {VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,
                                   VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,
                                   VAR_NEAR_ZERO,       VAR_PB_SIZE,    VAR_PB_RANGE};
// VAR_SA_OFFSET is a separate input from the indicated angle. It is held while the angle is swept,
// and kSaOffsetConstants in turn holds VAR_SIGHT_ANGLE.
constexpr int kSightAngleConstants[] = {
    VAR_SA_OFFSET,   VAR_MV,           VAR_MV_SDEV,       VAR_VELOCITY,
    VAR_ENERGY,      VAR_PF,           VAR_DROP,          VAR_WINDAGE_IN,
    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS, VAR_TIME,          VAR_BC,
    VAR_MASS,        VAR_SIGHT_HEIGHT, VAR_BAROMETER,     VAR_INCLINE,
    VAR_WIND,        VAR_WIND_ERROR,   VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_ALTITUDE,    VAR_GRAVITY,      VAR_SHOTS,         VAR_GROUP_IN,
    VAR_GROUP_MOA,   VAR_GROUP_MILS,   VAR_ACCURACY,      VAR_DESIRED_GROUP,
    VAR_SIMULATIONS, VAR_HIT_PERCENT,  VAR_GROUPS_PER_HIT};
// Identical to kSightAngleRows, since an offset added to the sight angle moves the same heights
// and crossing distances. The entry has nullptr for its metric name and format because minutes of
// angle are used in both unit systems.
constexpr int kSaOffsetRows[] = {VAR_HEIGHT_IN,       VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,
                                 VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,   VAR_ZERO,
                                 VAR_NEAR_ZERO,       VAR_PB_SIZE,    VAR_PB_RANGE};
constexpr int kSaOffsetConstants[] = {VAR_MV,
                                      VAR_MV_SDEV,
                                      VAR_VELOCITY,
                                      VAR_ENERGY,
                                      VAR_PF,
                                      VAR_DROP,
                                      VAR_WINDAGE_IN,
                                      VAR_WINDAGE_MOA,
                                      VAR_WINDAGE_MILS,
                                      VAR_TIME,
                                      VAR_BC,
                                      VAR_MASS,
                                      VAR_SIGHT_HEIGHT,
                                      VAR_SIGHT_ANGLE,
                                      VAR_BAROMETER,
                                      VAR_INCLINE,
                                      VAR_WIND,
                                      VAR_WIND_ERROR,
                                      VAR_WIND_DIR,
                                      VAR_TEMPERATURE,
                                      VAR_ALTITUDE,
                                      VAR_GRAVITY,
                                      VAR_SHOTS,
                                      VAR_GROUP_IN,
                                      VAR_GROUP_MOA,
                                      VAR_GROUP_MILS,
                                      VAR_ACCURACY,
                                      VAR_DESIRED_GROUP,
                                      VAR_SIMULATIONS,
                                      VAR_HIT_PERCENT,
                                      VAR_GROUPS_PER_HIT};
// Gravity acts on the vertical path, so drop, heights and zeros vary while windage does not. The
// step is just 0.1: from 32 the tenth value is 32 + 9 * 0.1 = 32.9, the end of the graph.
constexpr int kGravityRows[] = {
    VAR_DROP,     VAR_HEIGHT_IN, VAR_HEIGHT_MOA, VAR_HEIGHT_MILS, VAR_MIDRANGE_HEIGHT,
    VAR_MIDRANGE, VAR_ZERO,      VAR_NEAR_ZERO,  VAR_PB_SIZE,     VAR_PB_RANGE,
    VAR_GROUP_IN, VAR_GROUP_MOA, VAR_GROUP_MILS, VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_TIME and VAR_VELOCITY are held, meaning that the flight over the fixed 100 yards is treated
// as equally long under a different gravity. Windage depends on that time and is therefore
// constant too.
constexpr int kGravityConstants[] = {
    VAR_MV,         VAR_MV_SDEV,      VAR_VELOCITY,     VAR_ENERGY,        VAR_PF,
    VAR_WINDAGE_IN, VAR_WINDAGE_MOA,  VAR_WINDAGE_MILS, VAR_TIME,          VAR_BC,
    VAR_MASS,       VAR_SIGHT_HEIGHT, VAR_SIGHT_ANGLE,  VAR_SA_OFFSET,     VAR_BAROMETER,
    VAR_INCLINE,    VAR_WIND,         VAR_WIND_ERROR,   VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_ALTITUDE,   VAR_SHOTS,        VAR_ACCURACY,     VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// These are the rows of the Gravity entry without VAR_DROP, which leaves 14.
constexpr int kInclineRows[] = {
    VAR_HEIGHT_IN, VAR_HEIGHT_MOA, VAR_HEIGHT_MILS, VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,
    VAR_ZERO,      VAR_NEAR_ZERO,  VAR_PB_SIZE,     VAR_PB_RANGE,        VAR_GROUP_IN,
    VAR_GROUP_MOA, VAR_GROUP_MILS, VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_DROP comes first here because it is held while the heights change with the angle. A shot
// uphill or downhill is thus shown as a change against the line of sight and not as a change of
// drop.
constexpr int kInclineConstants[] = {
    VAR_DROP,          VAR_MV,          VAR_MV_SDEV,      VAR_VELOCITY,  VAR_ENERGY, VAR_PF,
    VAR_WINDAGE_IN,    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS, VAR_TIME,      VAR_BC,     VAR_MASS,
    VAR_SIGHT_HEIGHT,  VAR_SIGHT_ANGLE, VAR_SA_OFFSET,    VAR_BAROMETER, VAR_WIND,   VAR_WIND_ERROR,
    VAR_WIND_DIR,      VAR_TEMPERATURE, VAR_ALTITUDE,     VAR_GRAVITY,   VAR_SHOTS,  VAR_ACCURACY,
    VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// Wind pushes the bullet sideways, so windage and the group figures are rows and the vertical
// quantities are not.
constexpr int kWindRows[] = {VAR_WINDAGE_IN, VAR_WINDAGE_MOA, VAR_WINDAGE_MILS, VAR_GROUP_IN,
                             VAR_GROUP_MOA,  VAR_GROUP_MILS,  VAR_HIT_PERCENT,  VAR_GROUPS_PER_HIT};
// VAR_WIND_DIR and VAR_WIND_ERROR are inputs of their own and stay fixed while the speed is swept;
// each has its own entry in kEntries.
constexpr int kWindConstants[] = {VAR_MV,
                                  VAR_MV_SDEV,
                                  VAR_VELOCITY,
                                  VAR_ENERGY,
                                  VAR_PF,
                                  VAR_DROP,
                                  VAR_HEIGHT_IN,
                                  VAR_HEIGHT_MOA,
                                  VAR_HEIGHT_MILS,
                                  VAR_MIDRANGE_HEIGHT,
                                  VAR_MIDRANGE,
                                  VAR_ZERO,
                                  VAR_NEAR_ZERO,
                                  VAR_PB_SIZE,
                                  VAR_PB_RANGE,
                                  VAR_TIME,
                                  VAR_BC,
                                  VAR_MASS,
                                  VAR_SIGHT_HEIGHT,
                                  VAR_SIGHT_ANGLE,
                                  VAR_SA_OFFSET,
                                  VAR_BAROMETER,
                                  VAR_INCLINE,
                                  VAR_WIND_DIR,
                                  VAR_WIND_ERROR,
                                  VAR_TEMPERATURE,
                                  VAR_ALTITUDE,
                                  VAR_GRAVITY,
                                  VAR_SHOTS,
                                  VAR_ACCURACY,
                                  VAR_DESIRED_GROUP,
                                  VAR_SIMULATIONS};
// An error in the wind estimate scatters the shots without moving the average deflection, so the
// group figures vary and windage does not. Like the velocity spread, this entry has first file
// version 2.
constexpr int kWindErrorRows[] = {VAR_GROUP_IN, VAR_GROUP_MOA, VAR_GROUP_MILS, VAR_HIT_PERCENT,
                                  VAR_GROUPS_PER_HIT};
// The three VAR_WINDAGE_ ids open this list, whereas they are rows in the Wind and Wind dir
// entries. Moving them to the rows would show a column that does not change.
constexpr int kWindErrorConstants[] = {VAR_WINDAGE_IN,
                                       VAR_WINDAGE_MOA,
                                       VAR_WINDAGE_MILS,
                                       VAR_MV,
                                       VAR_MV_SDEV,
                                       VAR_VELOCITY,
                                       VAR_ENERGY,
                                       VAR_PF,
                                       VAR_DROP,
                                       VAR_HEIGHT_IN,
                                       VAR_HEIGHT_MOA,
                                       VAR_HEIGHT_MILS,
                                       VAR_MIDRANGE_HEIGHT,
                                       VAR_MIDRANGE,
                                       VAR_ZERO,
                                       VAR_NEAR_ZERO,
                                       VAR_PB_SIZE,
                                       VAR_PB_RANGE,
                                       VAR_TIME,
                                       VAR_BC,
                                       VAR_MASS,
                                       VAR_SIGHT_HEIGHT,
                                       VAR_SIGHT_ANGLE,
                                       VAR_SA_OFFSET,
                                       VAR_BAROMETER,
                                       VAR_INCLINE,
                                       VAR_WIND,
                                       VAR_WIND_DIR,
                                       VAR_TEMPERATURE,
                                       VAR_ALTITUDE,
                                       VAR_GRAVITY,
                                       VAR_SHOTS,
                                       VAR_ACCURACY,
                                       VAR_DESIRED_GROUP,
                                       VAR_SIMULATIONS};
// Same ids as kWindRows, because turning the wind changes its crosswise part just as a change of
// speed does. The sweep runs from 0 in steps of 10, so the tenth value is 90 degrees.
constexpr int kWindDirRows[] = {VAR_WINDAGE_IN,  VAR_WINDAGE_MOA,   VAR_WINDAGE_MILS,
                                VAR_GROUP_IN,    VAR_GROUP_MOA,     VAR_GROUP_MILS,
                                VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_WIND is held here and VAR_WIND_DIR left out, the opposite of kWindConstants.
constexpr int kWindDirConstants[] = {VAR_MV,
                                     VAR_MV_SDEV,
                                     VAR_VELOCITY,
                                     VAR_ENERGY,
                                     VAR_PF,
                                     VAR_DROP,
                                     VAR_HEIGHT_IN,
                                     VAR_HEIGHT_MOA,
                                     VAR_HEIGHT_MILS,
                                     VAR_MIDRANGE_HEIGHT,
                                     VAR_MIDRANGE,
                                     VAR_ZERO,
                                     VAR_NEAR_ZERO,
                                     VAR_PB_SIZE,
                                     VAR_PB_RANGE,
                                     VAR_TIME,
                                     VAR_BC,
                                     VAR_MASS,
                                     VAR_SIGHT_HEIGHT,
                                     VAR_SIGHT_ANGLE,
                                     VAR_SA_OFFSET,
                                     VAR_BAROMETER,
                                     VAR_INCLINE,
                                     VAR_WIND,
                                     VAR_WIND_ERROR,
                                     VAR_TEMPERATURE,
                                     VAR_ALTITUDE,
                                     VAR_GRAVITY,
                                     VAR_SHOTS,
                                     VAR_ACCURACY,
                                     VAR_DESIRED_GROUP,
                                     VAR_SIMULATIONS};
// Altitude changes the air and therefore drag, so the 22 ids of kBcRows vary here as well, with
// velocity, energy and time placed after the point-blank figures.
constexpr int kAltitudeRows[] = {
    VAR_DROP,        VAR_HEIGHT_IN,     VAR_HEIGHT_MOA,      VAR_HEIGHT_MILS, VAR_WINDAGE_IN,
    VAR_WINDAGE_MOA, VAR_WINDAGE_MILS,  VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,    VAR_ZERO,
    VAR_NEAR_ZERO,   VAR_PB_SIZE,       VAR_PB_RANGE,        VAR_VELOCITY,    VAR_ENERGY,
    VAR_PF,          VAR_TIME,          VAR_GROUP_IN,        VAR_GROUP_MOA,   VAR_GROUP_MILS,
    VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_BAROMETER is held while altitude is swept, and kBarometerConstants holds VAR_ALTITUDE. The
// two are independent inputs, so neither may be listed as a result of the other.
constexpr int kAltitudeConstants[] = {
    VAR_MV,        VAR_MV_SDEV, VAR_BC,    VAR_MASS,       VAR_SIGHT_HEIGHT,  VAR_SIGHT_ANGLE,
    VAR_SA_OFFSET, VAR_INCLINE, VAR_WIND,  VAR_WIND_ERROR, VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_BAROMETER, VAR_GRAVITY, VAR_SHOTS, VAR_ACCURACY,   VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// Windage stands before the heights here, the other way round from kAltitudeRows; the set of ids
// is the same.
constexpr int kBarometerRows[] = {
    VAR_DROP,        VAR_WINDAGE_IN,    VAR_WINDAGE_MOA,     VAR_WINDAGE_MILS, VAR_HEIGHT_IN,
    VAR_HEIGHT_MOA,  VAR_HEIGHT_MILS,   VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,     VAR_ZERO,
    VAR_NEAR_ZERO,   VAR_PB_SIZE,       VAR_PB_RANGE,        VAR_VELOCITY,     VAR_ENERGY,
    VAR_PF,          VAR_TIME,          VAR_GROUP_IN,        VAR_GROUP_MOA,    VAR_GROUP_MILS,
    VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
constexpr int kBarometerConstants[] = {
    VAR_MV,        VAR_MV_SDEV, VAR_BC,    VAR_MASS,       VAR_SIGHT_HEIGHT,  VAR_SIGHT_ANGLE,
    VAR_SA_OFFSET, VAR_INCLINE, VAR_WIND,  VAR_WIND_ERROR, VAR_WIND_DIR,      VAR_TEMPERATURE,
    VAR_ALTITUDE,  VAR_GRAVITY, VAR_SHOTS, VAR_ACCURACY,   VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// VAR_ACCURACY is a row in this entry and in no other. The table starts at 2 because a group needs
// at least two shots to have a spread.
constexpr int kShotsRows[] = {VAR_GROUP_IN, VAR_GROUP_MOA,   VAR_GROUP_MILS,
                              VAR_ACCURACY, VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
// VAR_ACCURACY must stay out of this list as long as it is in kShotsRows, or it would be shown
// both as varying and as fixed.
constexpr int kShotsConstants[] = {
    VAR_DROP,       VAR_WINDAGE_IN,  VAR_WINDAGE_MOA,     VAR_WINDAGE_MILS, VAR_HEIGHT_IN,
    VAR_HEIGHT_MOA, VAR_HEIGHT_MILS, VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,     VAR_ZERO,
    VAR_NEAR_ZERO,  VAR_PB_SIZE,     VAR_PB_RANGE,        VAR_VELOCITY,     VAR_ENERGY,
    VAR_PF,         VAR_TIME,        VAR_BAROMETER,       VAR_MV,           VAR_MV_SDEV,
    VAR_BC,         VAR_MASS,        VAR_SIGHT_HEIGHT,    VAR_SIGHT_ANGLE,  VAR_SA_OFFSET,
    VAR_INCLINE,    VAR_WIND,        VAR_WIND_ERROR,      VAR_WIND_DIR,     VAR_TEMPERATURE,
    VAR_ALTITUDE,   VAR_GRAVITY,     VAR_DESIRED_GROUP,   VAR_SIMULATIONS};
// The precision of the bullet widens or narrows the groups around an unchanged mean path, hence
// the same five rows as for the velocity spread and the wind error. With step 0.2 from 0, the
// tenth value is 1.8.
constexpr int kAccuracyRows[] = {VAR_GROUP_IN, VAR_GROUP_MOA, VAR_GROUP_MILS, VAR_HIT_PERCENT,
                                 VAR_GROUPS_PER_HIT};
constexpr int kAccuracyConstants[] = {
    VAR_DROP,      VAR_WINDAGE_IN,  VAR_WINDAGE_MOA,  VAR_WINDAGE_MILS,
    VAR_HEIGHT_IN, VAR_HEIGHT_MOA,  VAR_HEIGHT_MILS,  VAR_MIDRANGE_HEIGHT,
    VAR_MIDRANGE,  VAR_ZERO,        VAR_NEAR_ZERO,    VAR_PB_SIZE,
    VAR_PB_RANGE,  VAR_VELOCITY,    VAR_ENERGY,       VAR_PF,
    VAR_TIME,      VAR_BAROMETER,   VAR_MV,           VAR_MV_SDEV,
    VAR_BC,        VAR_MASS,        VAR_SIGHT_HEIGHT, VAR_SIGHT_ANGLE,
    VAR_SA_OFFSET, VAR_INCLINE,     VAR_WIND,         VAR_WIND_ERROR,
    VAR_WIND_DIR,  VAR_TEMPERATURE, VAR_ALTITUDE,     VAR_GRAVITY,
    VAR_SHOTS};
// The desired group is a target to compare with, so changing it leaves the flight and the group
// sizes alone and moves just these two figures. The entry has first file version 4.
constexpr int kDesiredGroupRows[] = {VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
constexpr int kDesiredGroupConstants[] = {
    VAR_DROP,       VAR_WINDAGE_IN,    VAR_WINDAGE_MOA,     VAR_WINDAGE_MILS, VAR_HEIGHT_IN,
    VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,   VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,     VAR_ZERO,
    VAR_NEAR_ZERO,  VAR_PB_SIZE,       VAR_PB_RANGE,        VAR_VELOCITY,     VAR_ENERGY,
    VAR_PF,         VAR_TIME,          VAR_BAROMETER,       VAR_MV,           VAR_MV_SDEV,
    VAR_BC,         VAR_MASS,          VAR_SIGHT_HEIGHT,    VAR_SIGHT_ANGLE,  VAR_SA_OFFSET,
    VAR_INCLINE,    VAR_WIND,          VAR_WIND_ERROR,      VAR_WIND_DIR,     VAR_TEMPERATURE,
    VAR_ALTITUDE,   VAR_GRAVITY,       VAR_SHOTS,           VAR_GROUP_IN,     VAR_GROUP_MOA,
    VAR_GROUP_MILS, VAR_DESIRED_GROUP, VAR_SIMULATIONS};
// The number of simulations is a setting of the calculation and not a property of the shot, so the
// trajectory does not depend on it. The table runs from 200 in steps of 100, reaching 1100 at its
// tenth value.
constexpr int kSimulationsRows[] = {VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT};
constexpr int kSimulationsConstants[] = {
    VAR_DROP,       VAR_WINDAGE_IN,   VAR_WINDAGE_MOA,     VAR_WINDAGE_MILS, VAR_HEIGHT_IN,
    VAR_HEIGHT_MOA, VAR_HEIGHT_MILS,  VAR_MIDRANGE_HEIGHT, VAR_MIDRANGE,     VAR_ZERO,
    VAR_NEAR_ZERO,  VAR_PB_SIZE,      VAR_PB_RANGE,        VAR_VELOCITY,     VAR_ENERGY,
    VAR_PF,         VAR_TIME,         VAR_BAROMETER,       VAR_MV,           VAR_MV_SDEV,
    VAR_BC,         VAR_MASS,         VAR_SIGHT_HEIGHT,    VAR_SIGHT_ANGLE,  VAR_SA_OFFSET,
    VAR_INCLINE,    VAR_WIND,         VAR_WIND_ERROR,      VAR_WIND_DIR,     VAR_TEMPERATURE,
    VAR_ALTITUDE,   VAR_GRAVITY,      VAR_SHOTS,           VAR_GROUP_IN,     VAR_GROUP_MOA,
    VAR_GROUP_MILS, VAR_DESIRED_GROUP};

// The entries, in the order of the independent-variable box's data and of the document file:
// name, format, metric name and format (nullptr: as in customary units), quantity, first file
// version storing the entry, rows, constants, fixed range (yards, -1 none), table start and
// step, graph from and to.
const EntryDefinition kEntries[] = {
    {"Range (yds)", "%.0f", "Range (m)", "%.0f", VAR_RANGE, 0, kRangeRows, kRangeConstants, -1, 50,
     50, 50, 500},
    {"Zero (yds)", "%.1f", "Zero (m)", "%.1f", VAR_ZERO, 0, kZeroRows, kZeroConstants, -1, 100, 50,
     100, 550},
    {"Near zero (yds)", "%.1f", "Near zero (m)", "%.1f", VAR_NEAR_ZERO, 0, kNearZeroRows,
     kNearZeroConstants, 100, 10, 5, 10, 55},
    {"B.C.", "%5.3f", nullptr, nullptr, VAR_BC, 0, kBcRows, kBcConstants, 100, 0.2, 0.05, 0.2,
     0.65},
    {"Muzzle Velocity (ft/S)", "%.0f", "Muzzle Velocity (m/s)", "%.0f", VAR_MV, 0, kMvRows,
     kMvConstants, 100, 2000, 200, 2000, 3800},
    {"MV SDev (fps)", "%.1f", "MV SDev (m/s)", "%.1f", VAR_MV_SDEV, 2, kMvSdevRows,
     kMvSdevConstants, 100, 0, 5, 0, 45},
    {"Mass (grains)", "%.0f", "Mass (g)", "%.2f", VAR_MASS, 0, kMassRows, kMassConstants, 100, 50,
     20, 50, 230},
    {"Sight Ht (inches)", "%4.2f", "Sight Ht (cm)", "%.2f", VAR_SIGHT_HEIGHT, 0, kSightHeightRows,
     kSightHeightConstants, 100, 0.5, 0.25, 0.5, 2.75},
    {"Temperature (F)", "%.0f", "Temperature (C)", "%.1f", VAR_TEMPERATURE, 0, kTemperatureRows,
     kTemperatureConstants, 100, 0, 10, 0, 90},
    {"P.B. Size (inches)", "%4.2f", "P.B. Size (cm)", "%.1f", VAR_PB_SIZE, 0, kPbSizeRows,
     kPbSizeConstants, 100, 1, 0.5, 1, 2.75},
    {"P.B. Range (yds)", "%.0f", "P.B. Range (m)", "%.0f", VAR_PB_RANGE, 0, kPbRangeRows,
     kPbRangeConstants, 100, 75, 25, 75, 300},
    {"Indicated S. A. (moa)", "%.2f", nullptr, nullptr, VAR_SIGHT_ANGLE, 0, kSightAngleRows,
     kSightAngleConstants, 100, 4, 1, 4, 13},
    {"S.A. Offset (moa)", "%.2f", nullptr, nullptr, VAR_SA_OFFSET, 0, kSaOffsetRows,
     kSaOffsetConstants, 100, 0, 5, 0, 45},
    {"Gravity (ft/sec^2)", "%.2f", "Gravity (m/s^2)", "%.2f", VAR_GRAVITY, 0, kGravityRows,
     kGravityConstants, 100, 32, 0.1, 32, 32.9},
    {"Incline Angle (deg)", "%.0f", nullptr, nullptr, VAR_INCLINE, 0, kInclineRows,
     kInclineConstants, 100, 0, 5, 0, 45},
    {"Wind (mph)", "%.0f", "Wind (m/s)", "%.1f", VAR_WIND, 0, kWindRows, kWindConstants, 100, 0, 5,
     0, 45},
    {"Wind error (mph)", "%.0f", "Wind error (m/s)", "%.1f", VAR_WIND_ERROR, 2, kWindErrorRows,
     kWindErrorConstants, 100, 0, 1, 0, 45},
    {"Wind dir (deg)", "%.0f", nullptr, nullptr, VAR_WIND_DIR, 0, kWindDirRows, kWindDirConstants,
     100, 0, 10, 0, 90},
    {"Altitude (ft)", "%.0f", "Altitude (m)", "%.0f", VAR_ALTITUDE, 0, kAltitudeRows,
     kAltitudeConstants, 100, 0, 1000, 0, 9000},
    {"Barometer", "%.2f", "Barometer (hPa)", "%.0f", VAR_BAROMETER, 0, kBarometerRows,
     kBarometerConstants, 100, 28, 0.5, 28, 32.5},
    {"Shots Per Group", "%.0f", nullptr, nullptr, VAR_SHOTS, 2, kShotsRows, kShotsConstants, 100, 2,
     1, 2, 11},
    {"Bullet accuracy (moa)", "%.2f", nullptr, nullptr, VAR_ACCURACY, 2, kAccuracyRows,
     kAccuracyConstants, 100, 0, 0.2, 0, 1.8},
    {"Desired group (moa)", "%.2f", nullptr, nullptr, VAR_DESIRED_GROUP, 4, kDesiredGroupRows,
     kDesiredGroupConstants, 100, 0, 0.5, 0, 10},
    {"Group Simulations", "%.0f", nullptr, nullptr, VAR_SIMULATIONS, 4, kSimulationsRows,
     kSimulationsConstants, 100, 200, 100, 200, 1100},
};
} // namespace

// Fills m_entries from kEntries, then selects the Range entry. The order matters, because Find
// reads Count() and Name() and would find nothing in an empty list. The 24 entries get the indices
// 0 to 23 by their position in kEntries; adding one at the end keeps these, while inserting one
// earlier shifts the indices after it.
IndependentVariableList::IndependentVariableList()
{
    // Room for the whole table is taken at once, so the loop does not reallocate and move entries
    // that are already built.
    m_entries.reserve(std::size(kEntries));
    for (const EntryDefinition& definition : kEntries)
        m_entries.emplace_back(definition);
    // "Range" matches "Range (yds)" by its beginning, which gives 0 with the present table. Asking
    // by name keeps the default choice right if the entries are reordered.
    const int k = Find("Range");
    // Falling back to 0 when the name is not found keeps m_iCurrent a valid index, which Entry
    // relies on.
    m_iCurrent = k < 0 ? 0 : k;
}

// Returns the first entry whose m_szName begins with szKey, or -1. The match is case-sensitive and
// the order of kEntries decides ties: "Wind" gives 15, "Wind (mph)", although entries 16 and 17
// begin the same way, while "Wind e" gives 16. An empty key matches entry 0. szKey must not be
// null.
int IndependentVariableList::Find(const char* szKey) const
{
    // Comparing over the key's length alone lets callers leave out the unit, so "Zero" finds "Zero
    // (yds)".
    const std::size_t n = std::strlen(szKey);
    for (int k = 0; k < Count(); ++k)
    {
        // Names are taken from Name and not from ShownName, so the result does not depend on the
        // unit system. A key longer than a name is no problem: strncmp stops at the name's
        // terminator and reports a difference.
        if (std::strncmp(Name(k), szKey, n) == 0)
            return k;
    }
    // Callers should test for -1 before going on. Passed to Entry it raises no error but returns
    // the current entry, so a misspelled key could go unnoticed.
    return -1;
}

// Selects entry k and returns it for reading or changing. This is more than a lookup: after
// Entry(5), entry 5 is also the one that FillIndependentCombo preselects. The reference points
// into m_entries and must not outlive this list.
IndependentVariable& IndependentVariableList::Entry(int k)
{
    SetCurrent(k);
    // Indexes with m_iCurrent and not with k, since SetCurrent may have refused k. With entry 3
    // current, Entry(24) returns entry 3 and does not read past the end.
    return m_entries[static_cast<std::size_t>(m_iCurrent)];
}

// Gives the m_szName of entry k, whatever the unit system, which makes it the stable text for
// Find. An index out of range gives an empty string and not a null pointer, so the result can go
// straight to strncmp.
const char* IndependentVariableList::Name(int k) const
{
    // The test for negative values has to come before the cast below, because -1 converted to
    // std::size_t becomes a huge index.
    if (k < 0 || k >= Count())
        return "";
    return m_entries[static_cast<std::size_t>(k)].m_szName;
}

// Gives the name to display in the chosen units, with the same empty result as Name for an index
// out of range.
const char* IndependentVariableList::ShownName(int k, UnitSystem units) const
{
    if (k < 0 || k >= Count())
        return "";
    // The leading :: is needed: inside the class, plain ShownName finds this member, which takes
    // an index, and hides the free function that takes an entry.
    return ::ShownName(m_entries[static_cast<std::size_t>(k)], units);
}

// Ignores an index out of range without telling the caller, which keeps m_iCurrent usable as it
// is. With 24 entries, 23 is accepted, while 24 and -1 leave the earlier choice standing.
void IndependentVariableList::SetCurrent(int k)
{
    if (k >= 0 && k < Count())
        m_iCurrent = k;
}

// Adds the entries in index order and preselects the current one. Index k goes along as item data,
// and SelectFromCombo depends on that to find the entry again. The combo is not cleared here, so a
// caller that refills it, say after a change of units, has to see to that first.
void IndependentVariableList::FillIndependentCombo(ComboList& combo, UnitSystem units) const
{
    for (int k = 0; k < Count(); ++k)
    {
        // Stops at the first item that is refused, so what has been added is an unbroken run from
        // index 0, without gaps.
        if (!combo.AddItem(ShownName(k, units), k))
            break;
    }
    // The selection is made by text, so the name must be built with the same units as in the loop
    // above; a customary name would not match a metric item such as "Range (m)".
    combo.SelectText(ShownName(m_iCurrent, units));
}

// Takes over the user's choice from a combo filled by FillIndependentCombo and returns the index
// now in force. A combo filled with other item data would select the wrong entry or none.
int IndependentVariableList::SelectFromCombo(const ComboList& combo)
{
    // Works from the item data and not from the text, so the units in which the names are shown
    // play no part.
    SetCurrent(combo.GetSelectedData());
    // Returns the stored index and not the combo's value: if SetCurrent refused that value, the
    // caller gets the earlier choice, which is still valid.
    return m_iCurrent;
}
