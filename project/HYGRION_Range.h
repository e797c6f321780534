#ifndef HYGRION_RangeH
#define HYGRION_RangeH

#include <iosfwd>
#include <string>

class TiXmlElement;

namespace HYGRION {

/*! An inclusive box of grid elements: columns x1..x2, rows y1..y2 and slices z1..z2,
	each counted from 0 (left, bottom, back).

	Index text (file form): "x1 y1 x2 y2" when z1 and z2 are both 0, otherwise
	"x1 y1 z1 x2 y2 z2", unsigned decimal numbers separated by single blanks.
	Display text: "[x1, y1, z1] - [x2, y2, z2]".

	After fix() and after every read the first index of each axis is not greater
	than the last; set() and direct field assignment do not reorder.
*/
class Range {
public:
	/*! All six indices 0. */
	Range() = default;

	/*! Assigns the indices as given, without reordering. */
	void set(unsigned int x1_, unsigned int y1_, unsigned int z1_,
			 unsigned int x2_, unsigned int y2_, unsigned int z2_);

	/*! Per axis, swaps first and last index when the first is greater. */
	void fix();

	/*! True when 'other' lies completely inside this range (inclusive). */
	bool contains(const Range & other) const;

	/*! All six indices equal. */
	bool operator==(const Range & other) const;
	bool operator!=(const Range & other) const { return !operator==(other); }
	/*! Lexicographic order over (x1, y1, z1, x2, y2, z2). */
	bool operator<(const Range & other) const;

	/*! The display text "[x1, y1, z1] - [x2, y2, z2]". */
	std::string formattedString() const;
	/*! The index text. */
	std::string toString() const;
	/*! Parses the index text into a range that starts as six zeros: the whole text must be
		four (2D) or six whole unsigned numbers. Throws "Invalid or unsupported range format
		'%1'" ("[Range::fromString]") for any other text.
	*/
	static Range fromString(const std::string & text);

	/*! Appends the element "Range" with the index text to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads the index text of the element: four (2D) or six whole unsigned numbers and
		nothing else. Throws "Error reading range '%1'." ("[Range::readXML]") and keeps the
		previous value for any other text ("0 0 0 1 0 x", which is a broken 3D range, or
		"0 0 5abc 0").
	*/
	void readXML(const TiXmlElement * element);

	unsigned int x1 = 0;	///< first column
	unsigned int y1 = 0;	///< first row
	unsigned int z1 = 0;	///< first slice
	unsigned int x2 = 0;	///< last column
	unsigned int y2 = 0;	///< last row
	unsigned int z2 = 0;	///< last slice
};

/*! Writes the index text. */
std::ostream & operator<<(std::ostream & out, const Range & range);

/*! Reads the index text: four unsigned numbers (the range is left unchanged and the stream
	fails when they cannot be read), then optionally two more for the 3D form. With fewer
	than six numbers the 2D form is taken (z1 = z2 = 0; a fifth number is dropped) and the
	stream's error state is cleared. The result is ordered with fix(). What follows the
	numbers is not examined.
	A negative number among the six (a minus sign followed by a digit) fails the whole read
	(range unchanged, stream failed) instead of wrapping around to a huge index.
*/
std::istream & operator>>(std::istream & in, Range & range);

} // namespace HYGRION

#endif // HYGRION_RangeH
