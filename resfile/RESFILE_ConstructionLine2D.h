#ifndef RESFILE_ConstructionLine2DH
#define RESFILE_ConstructionLine2DH

namespace RESFILE {

/*! One straight line of a construction drawing in a 2D grid.
	A vertical line lies at x = position and runs in y from start to end; a horizontal line
	lies at y = position and runs in x from start to end.
*/
struct ConstructionLine2D {
	ConstructionLine2D() = default;
	ConstructionLine2D(double pos, double s, double e) : position(pos), start(s), end(e) {}

	/*! The fixed coordinate of the line (x of a vertical, y of a horizontal line). */
	double	position = 0;
	/*! Coordinate of the first end along the line. */
	double	start = 0;
	/*! Coordinate of the second end along the line. */
	double	end = 0;
};

} // namespace RESFILE

#endif // RESFILE_ConstructionLine2DH
