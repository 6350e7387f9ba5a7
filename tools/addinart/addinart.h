#pragma once

#include <QImage>

// The pictures of the shipped add-ins, 800 x 600, painted from our own data.
namespace AddInArt {

constexpr int Width = 800;
constexpr int Height = 600;

// The tabernacle's ground plan in cubits, after the measures of its building account.
QImage tabernaclePlan();
// The kings of the united kingdom, of Judah and of Israel on one time axis.
QImage kingsTimeline();
// Paul's journeys as lines between the places on a schematic map.
QImage paulJourneys();

} // namespace AddInArt
