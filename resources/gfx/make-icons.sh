#!/usr/bin/env bash
# Draws the main window's action and view icons with ImageMagick (Debian package imagemagick).
# The PNG files are committed; run this again after changing a drawing:
#   resources/gfx/make-icons.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
IM=/usr/bin/convert
mkdir -p actions/24x24 actions/32x32 actions/64x64 views/64x64

# information: white "i" on a blue disc
$IM -size 32x32 xc:none -stroke '#1c4f8f' -strokewidth 1 -fill '#3a7bd5' -draw 'circle 16,16 16,2' \
  -stroke none -fill white -draw 'circle 16,9 16,6.6' -draw 'rectangle 14,13 18,25' \
  -strip PNG32:actions/32x32/info_32x32.png

# new project: a white sheet with a folded corner and a green star
$IM -size 32x32 xc:none -stroke '#505a64' -strokewidth 1 -fill white \
  -draw 'polygon 6,2 20,2 26,8 26,29 6,29' -fill '#dfe5ea' -draw 'polygon 20,2 20,8 26,8' \
  -stroke '#1f6b1f' -fill '#4cc04c' -draw 'circle 9,24 9,19' \
  -stroke white -strokewidth 2 -draw 'line 6,24 12,24' -draw 'line 9,21 9,27' \
  -strip PNG32:actions/32x32/filenew_32x32.png

# edit: a yellow pencil across a sheet
$IM -size 32x32 xc:none -stroke '#505a64' -strokewidth 1 -fill white -draw 'rectangle 4,3 22,28' \
  -stroke '#7f93ad' -draw 'line 7,9 18,9' -draw 'line 7,13 18,13' -draw 'line 7,17 14,17' \
  -stroke '#6b5200' -fill '#f2c230' -draw 'polygon 27,7 30,10 15,25 12,22' \
  -fill '#e8c9a0' -draw 'polygon 12,22 15,25 10,27' \
  -strip PNG32:actions/32x32/edit_32x32.png

# climate data editor: a thermometer beside a blue data curve
$IM -size 32x32 xc:none -stroke '#3c4650' -strokewidth 1 -fill white -draw 'roundrectangle 5,2 11,22 3,3' \
  -fill '#d43c3c' -draw 'circle 8,25 8,20' -stroke none -draw 'rectangle 7,10 9,22' \
  -stroke '#2f6fc0' -strokewidth 2 -fill none -draw 'polyline 14,24 18,14 22,19 26,8 30,12' \
  -strip PNG32:actions/32x32/MTEOEditor_32.png

# post-processing: a chart with two curves
$IM -size 32x32 xc:none -stroke '#3c4650' -strokewidth 1 -fill white -draw 'rectangle 3,3 28,28' \
  -strokewidth 2 -draw 'line 6,25 26,25' -draw 'line 6,25 6,6' -fill none \
  -stroke '#d43c3c' -draw 'polyline 7,20 12,12 17,16 22,8 26,10' \
  -stroke '#2f6fc0' -draw 'polyline 7,23 12,19 17,21 22,17 26,18' \
  -strip PNG32:actions/32x32/Plotwise_32x32.png

# start the simulation: a green play triangle
$IM -size 64x64 xc:none -stroke '#1f6b1f' -strokewidth 2 -fill '#3bb53b' -draw 'circle 32,32 32,4' \
  -stroke none -fill white -draw 'polygon 24,17 24,47 48,32' \
  -strip PNG32:actions/64x64/sim_start.png

# project information: a globe with a red location pin
$IM -size 32x32 xc:none -stroke '#1c4f8f' -strokewidth 1 -fill '#8fc3ef' -draw 'circle 15,17 15,3' \
  -stroke '#1c4f8f' -fill none -draw 'ellipse 15,17 6,14 0,360' -draw 'line 1,17 29,17' \
  -draw 'line 3,10 27,10' -draw 'line 3,24 27,24' \
  -stroke '#7f1d1d' -fill '#d43c3c' -draw 'circle 24,8 24,3' -draw 'polygon 20,10 28,10 24,17' \
  -stroke none -fill white -draw 'circle 24,8 24,6.5' \
  -strip PNG32:views/64x64/Location_Climate_32x32.png

# construction: brickwork beside an insulation layer
$IM -size 64x64 xc:none -stroke '#5a2a1a' -strokewidth 1 -fill '#c0603c' \
  -draw 'rectangle 6,6 36,58' -stroke '#f0e0d0' -strokewidth 2 \
  -draw 'line 6,19 36,19' -draw 'line 6,32 36,32' -draw 'line 6,45 36,45' \
  -draw 'line 21,6 21,19' -draw 'line 14,19 14,32' -draw 'line 28,19 28,32' -draw 'line 21,32 21,45' \
  -draw 'line 14,45 14,58' -draw 'line 28,45 28,58' \
  -stroke '#8a7a20' -strokewidth 1 -fill '#f2dc5a' -draw 'rectangle 38,6 50,58' \
  -stroke '#a89a9a' -fill '#e6e6e6' -draw 'rectangle 52,6 58,58' \
  -strip PNG32:views/64x64/constructionView.png

# save and reload, small
$IM -size 24x24 xc:none -stroke '#1c3f6f' -strokewidth 1 -fill '#3a6fb5' -draw 'rectangle 2,2 21,21' \
  -fill white -draw 'rectangle 6,3 17,9' -fill '#dfe5ea' -draw 'rectangle 5,13 18,21' \
  -strip PNG32:actions/24x24/filesave.png
$IM -size 24x24 xc:none -stroke '#1f6b1f' -strokewidth 3 -fill none -draw 'arc 3,3 21,21 30,330' \
  -stroke none -fill '#1f6b1f' -draw 'polygon 15,8 23,2 23,11' \
  -strip PNG32:actions/24x24/reload.png

# copy (sketch tool bar): two overlapping sheets
$IM -size 24x24 xc:none -stroke '#505a64' -strokewidth 1 -fill '#dfe5ea' -draw 'rectangle 3,2 15,17' \
  -fill white -draw 'rectangle 8,6 20,21' -stroke '#7f93ad' -draw 'line 11,10 17,10' -draw 'line 11,13 17,13' \
  -draw 'line 11,16 15,16' \
  -strip PNG32:actions/24x24/editcopy.png

# add (dock lists): a green plus, the counterpart of the red minus
$IM -size 24x24 xc:none -stroke none -fill '#288c28' -draw 'rectangle 4,10 19,13' -draw 'rectangle 10,4 13,19' \
  -strip PNG32:actions/24x24/plus.png
# material database browser: a database drum (brick coloured) with a sign for each action
mkdir -p actions/32x32/Materialdatenbankansicht
MDB=actions/32x32/Materialdatenbankansicht
DRUM=(-stroke '#6b3020' -strokewidth 1 -fill '#c0603c' -draw 'rectangle 3,8 19,26' -draw 'ellipse 11,26 8,3 0,180'
  -fill '#e08a64' -draw 'ellipse 11,8 8,3 0,360')
# new material: a green plus
$IM -size 32x32 xc:none "${DRUM[@]}" -stroke '#1f6b1f' -fill '#4cc04c' -draw 'circle 24,24 24,17' \
  -stroke white -strokewidth 2 -draw 'line 20,24 28,24' -draw 'line 24,20 24,28' \
  -strip PNG32:$MDB/Neues-Material-zur-Datenbank.png
# edit material: a yellow pencil
$IM -size 32x32 xc:none "${DRUM[@]}" -stroke '#6b5200' -fill '#f2c230' -draw 'polygon 28,11 31,14 19,27 16,24' \
  -fill '#e8c9a0' -draw 'polygon 16,24 19,27 14,29' \
  -strip PNG32:$MDB/Bearbeite-Material-in-der-Datenbank.png
# copy into the user database: a second, yellow drum behind an arrow
$IM -size 32x32 xc:none "${DRUM[@]}" -stroke '#7a6010' -fill '#ffe49d' -draw 'rectangle 20,14 30,28' \
  -fill '#fff4b8' -draw 'ellipse 25,14 5,2 0,360' -stroke '#1c4f8f' -strokewidth 2 -draw 'line 13,18 22,18' \
  -stroke none -fill '#1c4f8f' -draw 'polygon 22,14 26,18 22,22' \
  -strip PNG32:$MDB/Kopiere-Material-von-DB-zuNutzerDB.png
# remove material: a red cross
$IM -size 32x32 xc:none "${DRUM[@]}" -stroke '#7f1d1d' -fill '#d43c3c' -draw 'circle 24,24 24,17' \
  -stroke white -strokewidth 2 -draw 'line 21,21 27,27' -draw 'line 27,21 21,27' \
  -strip PNG32:$MDB/Delete-Material-from-DB.png
# material properties: a small chart in front of the drum
$IM -size 32x32 xc:none "${DRUM[@]}" -stroke '#3c4650' -strokewidth 1 -fill white -draw 'rectangle 15,13 30,29' \
  -stroke '#2f6fc0' -strokewidth 2 -fill none -draw 'polyline 17,27 21,22 24,24 28,15' \
  -strip PNG32:$MDB/Materialeigenschaften-anzeigen.png

# climate tree: expand all (a tree with a plus box, arrows down) and collapse all (minus box,
# arrows up)
mkdir -p symbols/ausklappen_32x32 symbols/alle_einklappen_32x32 symbols/warning_24x24
$IM -size 32x32 xc:none -strokewidth 2 -stroke '#4a5560' -fill none \
  -draw 'line 9,9 9,26' -draw 'line 9,17 15,17' -draw 'line 9,26 15,26' \
  -fill white -strokewidth 1 -draw 'rectangle 3,3 13,13' -stroke '#2d6a2d' -strokewidth 2 \
  -draw 'line 5,8 11,8' -draw 'line 8,5 8,11' \
  -stroke none -fill '#2d6a2d' -draw 'polygon 19,13 29,13 24,19' -draw 'polygon 19,22 29,22 24,28' \
  -strip PNG32:symbols/ausklappen_32x32/ausklappen_32x32.png
$IM -size 32x32 xc:none -strokewidth 2 -stroke '#4a5560' -fill none \
  -draw 'line 9,9 9,26' -draw 'line 9,17 15,17' -draw 'line 9,26 15,26' \
  -fill white -strokewidth 1 -draw 'rectangle 3,3 13,13' -stroke '#8f2d2d' -strokewidth 2 \
  -draw 'line 5,8 11,8' \
  -stroke none -fill '#8f2d2d' -draw 'polygon 19,19 29,19 24,13' -draw 'polygon 19,28 29,28 24,22' \
  -strip PNG32:symbols/alle_einklappen_32x32/alle_einklappen_32x32.png
# a climate file whose availability image cannot be drawn, an output whose quantity is unknown:
# a white "!" on a red triangle
$IM -size 24x24 xc:none -stroke '#7f1d1d' -strokewidth 1 -fill '#d43c3c' -draw 'polygon 12,2 23,21 1,21' \
  -stroke white -strokewidth 2 -draw 'line 12,8 12,14' -stroke none -fill white -draw 'circle 12,17.5 12,16.3' \
  -strip PNG32:symbols/warning_24x24/Warning_on_red_24x24.png
# climate information web page: white "i" on a blue disc, 24 pixels
$IM -size 24x24 xc:none -stroke '#1c4f8f' -strokewidth 1 -fill '#3a7bd5' -draw 'circle 12,12 12,1.5' \
  -stroke none -fill white -draw 'circle 12,6.5 12,4.8' -draw 'rectangle 10.5,9.5 13.5,18.5' \
  -strip PNG32:actions/24x24/info.png
# output list: assign to the selected cells, or to one side of them (the side drawn thick and
# red, an arrow coming from outside), the assignment table, help
CELLS=(-stroke '#2f6fb0' -strokewidth 1 -fill '#a9c9ec' -draw 'rectangle 7,7 20,20'
  -draw 'line 13.5,7 13.5,20' -draw 'line 7,13.5 20,13.5')
$IM -size 24x24 xc:none "${CELLS[@]}" -stroke '#1f6b1f' -strokewidth 2 -draw 'line 2,2 9,9' \
  -stroke none -fill '#1f6b1f' -draw 'polygon 11,11 5,10 10,5' \
  -strip PNG32:actions/24x24/assign.png
$IM -size 24x24 xc:none "${CELLS[@]}" -stroke '#c62828' -strokewidth 3 -draw 'line 7,5 7,22' \
  -stroke none -fill '#1f6b1f' -draw 'polygon 5,13.5 1,10 1,17' \
  -strip PNG32:actions/24x24/assign_left.png
$IM -size 24x24 xc:none "${CELLS[@]}" -roll -3+0 -stroke '#c62828' -strokewidth 3 -draw 'line 17,5 17,22' \
  -stroke none -fill '#1f6b1f' -draw 'polygon 19,13.5 23,10 23,17' \
  -strip PNG32:actions/24x24/assign_right.png
$IM -size 24x24 xc:none "${CELLS[@]}" -stroke '#c62828' -strokewidth 3 -draw 'line 5,7 22,7' \
  -stroke none -fill '#1f6b1f' -draw 'polygon 13.5,5 10,1 17,1' \
  -strip PNG32:actions/24x24/assign_top.png
$IM -size 24x24 xc:none "${CELLS[@]}" -roll +0-3 -stroke '#c62828' -strokewidth 3 -draw 'line 5,17 22,17' \
  -stroke none -fill '#1f6b1f' -draw 'polygon 13.5,19 10,23 17,23' \
  -strip PNG32:actions/24x24/assign_bottom.png
$IM -size 24x24 xc:none -stroke '#505a64' -strokewidth 1 -fill white -draw 'rectangle 2,4 21,20' \
  -fill '#dfe5ea' -draw 'rectangle 2,4 21,8' -fill none -draw 'line 2,12 21,12' -draw 'line 2,16 21,16' \
  -draw 'line 9,4 9,20' \
  -strip PNG32:actions/24x24/assignment_table.png
$IM -size 24x24 xc:none -stroke '#1c4f8f' -strokewidth 1 -fill '#3a7bd5' -draw 'circle 12,12 12,1.5' \
  -stroke white -strokewidth 2 -fill none -draw "path 'M 7.8,8.6 C 7.8,3.4 16.2,3.4 16.2,8.2 C 16.2,11.2 12.4,11 12.4,14.4'" \
  -stroke none -fill white -draw 'circle 12.4,17.8 12.4,16.3' \
  -strip PNG32:actions/24x24/help.png
# side picture of the new-project assistant's pages, 128 x 600: a drop above brickwork on a blue
# gradient, the program name running upwards
mkdir -p Hygrion_Logo_headline
$IM -size 128x600 gradient:'#1c4f8f'-'#dbe9f6' \
  -stroke '#0f3360' -strokewidth 2 -fill '#8fc3ef' -draw 'path "M 64,40 C 40,80 34,96 34,112 A 30,30 0 0 0 94,112 C 94,96 88,80 64,40 Z"' \
  -stroke none -fill white -draw 'ellipse 52,108 6,10 0,360' \
  -stroke '#f0e0d0' -strokewidth 2 -fill '#c0603c' -draw 'rectangle 0,520 128,600' \
  -draw 'line 0,546 128,546' -draw 'line 0,573 128,573' \
  -draw 'line 32,520 32,546' -draw 'line 96,520 96,546' -draw 'line 64,546 64,573' \
  -draw 'line 32,573 32,600' -draw 'line 96,573 96,600' \
  -stroke none -fill white -font DejaVu-Sans-Bold -pointsize 44 -gravity center \
  -annotate 270x270+0+40 'HYGRION' \
  -strip PNG32:Hygrion_Logo_headline/Hygrion_Logo_headline_background_128x600_rotated.png
