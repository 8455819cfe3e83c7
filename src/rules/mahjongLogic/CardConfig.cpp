/*
 * Holds the fixed table of 42 tiles and finds a row by its id. The ids run from 1 without gaps in
 * table order, so a lookup is plain indexing and not a search. The table is constant and lasts as
 * long as the program, so the references and pointers handed out stay valid.
 */
#include "rules/mahjongLogic/CardConfig.h"

namespace mj {

namespace {
// The first number must equal the row's position plus one, as getRowWithId relies on it. The
// second is a group and the third counts within it: groups 1 to 3 have nine rows each, group 4
// seven and group 5 eight. In the first three groups the id is (group - 1) * 9 + number, so group
// 2, number 5 is 14.
constexpr std::array<CardConfigRow, 42> kRows = {{
    {1, 1, 1, "1万", "1wan"},   {2, 1, 2, "2万", "2wan"},    {3, 1, 3, "3万", "3wan"},
    {4, 1, 4, "4万", "4wan"},   {5, 1, 5, "5万", "5wan"},    {6, 1, 6, "6万", "6wan"},
    {7, 1, 7, "7万", "7wan"},   {8, 1, 8, "8万", "8wan"},    {9, 1, 9, "9万", "9wan"},
    {10, 2, 1, "1索", "1tiao"}, {11, 2, 2, "2索", "2tiao"},  {12, 2, 3, "3索", "3tiao"},
    {13, 2, 4, "4索", "4tiao"}, {14, 2, 5, "5索", "5tiao"},  {15, 2, 6, "6索", "6tiao"},
    {16, 2, 7, "7索", "7tiao"}, {17, 2, 8, "8索", "8tiao"},  {18, 2, 9, "9索", "9tiao"},
    {19, 3, 1, "1筒", "1tong"}, {20, 3, 2, "2筒", "2tong"},  {21, 3, 3, "3筒", "3tong"},
    {22, 3, 4, "4筒", "4tong"}, {23, 3, 5, "5筒", "5tong"},  {24, 3, 6, "6筒", "6tong"},
    {25, 3, 7, "7筒", "7tong"}, {26, 3, 8, "8筒", "8tong"},  {27, 3, 9, "9筒", "9tong"},
    {28, 4, 1, "东", "dong"},   {29, 4, 2, "南", "nan"},     {30, 4, 3, "西", "xi"},
    {31, 4, 4, "北", "bei"},    {32, 4, 5, "中", "zhong"},   {33, 4, 6, "发", "fa"},
    {34, 4, 7, "白", "baiban"}, {35, 5, 1, "春", "chunhua"}, {36, 5, 2, "夏", "xiahua"},
    {37, 5, 3, "秋", "qiuhua"}, {38, 5, 4, "冬", "donghua"}, {39, 5, 5, "梅", "meihua"},
    {40, 5, 6, "兰", "lanhua"}, {41, 5, 7, "竹", "zhuhua"},  {42, 5, 8, "菊", "juhua"},
}};
}  // namespace

const std::array<CardConfigRow, 42>& CardConfig::getRows() { return kRows; }

const CardConfigRow* CardConfig::getRowWithId(int id) {
  // Ids 0 and 43 give nullptr, so callers must test the result.
  if (id < 1 || id > static_cast<int>(kRows.size())) return nullptr;
  // Id 28 reads index 27, the first row of group 4.
  return &kRows[static_cast<std::size_t>(id - 1)];
}

}  // namespace mj
