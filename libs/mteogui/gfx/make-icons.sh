#!/usr/bin/env bash
# Draws the icons of the climate selection library with ImageMagick (Debian package imagemagick).
# The PNG files are committed; run this again after changing a drawing:
#   libs/mteogui/gfx/make-icons.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
IM=/usr/bin/convert
mkdir -p master actions/24x24

# "Copy to...": two sheets of paper, the front one with text lines
$IM -size 22x22 xc:none -strokewidth 1 \
  -stroke '#505a64' -fill '#e8edf2' -draw 'rectangle 2,2 13,15' \
  -stroke '#2f4f7f' -fill white -draw 'rectangle 8,6 19,19' \
  -stroke '#7f93ad' -draw 'line 10,9 17,9' -draw 'line 10,12 17,12' -draw 'line 10,15 15,15' \
  -strip PNG32:master/editcopy.png

# climate information: white "i" on a blue disc
$IM -size 24x24 xc:none -stroke '#1c4f8f' -strokewidth 1 -fill '#3a7bd5' -draw 'circle 12,12 12,1.5' \
  -stroke none -fill white -draw 'circle 12,6.5 12,4.8' -draw 'rectangle 10.5,9.5 13.5,18.5' \
  -strip PNG32:actions/24x24/info.png

# expand all: three tree rows with a plus box and arrows pointing down
$IM -size 32x32 xc:none -strokewidth 2 -stroke '#4a5560' -fill none \
  -draw 'line 9,9 9,26' -draw 'line 9,17 15,17' -draw 'line 9,26 15,26' \
  -fill white -strokewidth 1 -draw 'rectangle 3,3 13,13' -stroke '#2d6a2d' -strokewidth 2 \
  -draw 'line 5,8 11,8' -draw 'line 8,5 8,11' \
  -stroke none -fill '#2d6a2d' -draw 'polygon 19,13 29,13 24,19' -draw 'polygon 19,22 29,22 24,28' \
  -strip PNG32:ausklappen_32x32.png

# collapse all: a minus box and arrows pointing up
$IM -size 32x32 xc:none -strokewidth 2 -stroke '#4a5560' -fill none \
  -draw 'line 9,9 9,26' -draw 'line 9,17 15,17' -draw 'line 9,26 15,26' \
  -fill white -strokewidth 1 -draw 'rectangle 3,3 13,13' -stroke '#8f2d2d' -strokewidth 2 \
  -draw 'line 5,8 11,8' \
  -stroke none -fill '#8f2d2d' -draw 'polygon 19,19 29,19 24,13' -draw 'polygon 19,28 29,28 24,22' \
  -strip PNG32:alle_einklappen_32x32.png

# table view: a grid with a blue head row
$IM -size 24x24 xc:none -stroke '#3c4650' -strokewidth 1 -fill white -draw 'rectangle 2,3 21,20' \
  -fill '#5e8deb' -draw 'rectangle 2,3 21,7' -fill none \
  -draw 'line 2,12 21,12' -draw 'line 2,16 21,16' -draw 'line 9,3 9,20' -draw 'line 15,3 15,20' \
  -strip PNG32:TableView_24x24.png

# add: a green plus
$IM -size 24x24 xc:none -stroke '#1f6b1f' -strokewidth 1 -fill '#3bb53b' \
  -draw 'rectangle 9.5,3.5 14.5,20.5' -draw 'rectangle 3.5,9.5 20.5,14.5' \
  -stroke none -draw 'rectangle 10,10 14,14' \
  -strip PNG32:plus.png
