#pragma once

#include "engine/base/Geometry.h"

// The hexagonal board of the play field in logical coordinates (320 x 480, y
// down): 13 rows of slots from the top, 9 slots on even rows and 8 on odd rows,
// which sit half a slot to the right. Slots are numbered row by row, left to
// right, from 0 to 110; level files name slots by these numbers.
namespace BoardGeometry {

constexpr int kRows = 13;
constexpr int kSlotCount = 111;
// Distance between two neighbours of one row; rows are kRowSpacing apart.
constexpr float kSlotSpacing = 31.0f;
constexpr float kRowSpacing = 28.0f;
// Two slots closer than this are adjacent (up to six neighbours each).
constexpr float kNeighbourDistance = kSlotSpacing + 5.0f;
// The centre of the play field, where the hole is.
constexpr float kCentreX = 160.0f;
constexpr float kCentreY = 240.0f;
// A resting ball whose edge comes this near the centre starts to flash.
constexpr float kDangerDistance = 84.0f;
// Half the width of a ball of the board.
constexpr float kBallHalfWidth = 16.0f;

// Slots in a row: 9 for even rows, 8 for odd rows, 0 outside 0..12.
int slotsInRow(int row);
// Number of the first slot of a row (kSlotCount for row 13).
int firstSlotOfRow(int row);
// Row and column of a slot, or -1 for a number outside 0..110.
int rowOfSlot(int slot);
int columnOfSlot(int slot);
// The slot at a row and column, or -1 when there is none.
int slotAt(int row, int column);
// Centre of a slot; (0, 0) for a number outside 0..110.
engine::Point slotPosition(int slot);
// True on the board's edge: rows 0 and 12 and both ends of every even row.
bool isRimSlot(int slot);
// Distance from the slot's centre to the centre of the play field.
float distanceFromCentre(int slot);
// True when a ball resting on the slot would already be in the danger zone
// (within kDangerDistance + kBallHalfWidth of the centre, touching counts).
bool startsInDanger(int slot);

}  // namespace BoardGeometry
