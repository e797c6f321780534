/*
 * Turns a project's grid and assignments into coloured boxes and rectangles in metres. An index
 * range becomes a corner, the sum of the widths before it, and an extent, the sum of the widths
 * inside it. convertH6pToX3D refills the object's material, interface and condition lists. For
 * output assignments, collectOutputs lists the names and kinds, and outputPreviewGeometry builds
 * the geometry of one such entry without changing the object. These three read the project
 * directly and can be called in any order.
 */
#include "X3D_HygrionGeometrie.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_Assignments.h>
#include <HYGRION_Project.h>

namespace X3D {

// The index must name an existing width, so i = 0 on an empty list is refused too. With widths
// 0.1, 0.2 and 0.3, i = 2 gives 0.3, the start of the third element.
double getDistance(const std::vector<double> & widths, std::size_t i) {
	const char * const FUNC_ID = "[getDistance]";
	if (i >= widths.size())
		throw KOR::Exception("Index is out of Range.", FUNC_ID);
	double distance = 0;
	for (std::size_t k = 0; k < i; ++k)
		distance += widths[k];
	return distance;
}


KOR::Color colorFromHsv(unsigned int hue, unsigned int saturation, unsigned int value) {
	// The hue splits into a sector i of 60 degrees and a position f within it. Hue 90 with
	// saturation and value 255 gives i = 1, f = 0.5, p = 0 and q = 0.5, hence the colour (127,
	// 255, 0).
	const double hh = hue / 60.0;
	const unsigned int i = static_cast<unsigned int>(hh);
	const double f = hh - i;
	const double s = saturation / 255.0;
	const double v = value / 255.0;
	const double p = v * (1 - s);
	const double q = v * (1 - s * f);
	const double t = v * (1 - s * (1 - f));
	double r = 0, g = 0, b = 0;
	switch (i % 6) {
		case 0 : r = v; g = t; b = p; break;
		case 1 : r = q; g = v; b = p; break;
		case 2 : r = p; g = v; b = t; break;
		case 3 : r = p; g = q; b = v; break;
		case 4 : r = t; g = p; b = v; break;
		default: r = v; g = p; b = q; break;
	}
	return KOR::Color(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255), 255);
}


std::uint64_t nameHash(const std::string & name) {
	// libstdc++'s byte hash (seed 0xc70f6907) with both compilers of the platform: the colours
	// stay the same from run to run and between the two builds.
	return static_cast<std::uint64_t>(std::hash<std::string>()(name));
}


KOR::Color colorFromName(const std::string & name, HYGRION::Assignment::type_t type) {
	const std::uint64_t h = nameHash(name);
	// The divisors take further digits off the hash, 25200 being 360 * 70, so that hue, saturation
	// and value vary separately. For h = 1000000, h1 is 2777 and h2 is 39: an interface gets hue
	// 280, saturation 187 and value 209.
	const std::uint64_t h1 = h / 360;
	const std::uint64_t h2 = h / 25200;
	unsigned int hue, sat, val;
	// Interfaces use the whole hue circle, the other types a band each: contact conditions 18 to
	// 59, initial conditions 190 to 244, field conditions 320 to 354, the rest 40 to 74.
	switch (type) {
		case HYGRION::Assignment::ST_INTERFACE :
			hue = h % 360;			sat = 140 + h1 % 70;	val = 170 + h2 % 70;
			break;
		case HYGRION::Assignment::ST_CONTACTCOND :
			hue = 18 + h % 42;		sat = 175 + h1 % 45;	val = 195 + h2 % 40;
			break;
		case HYGRION::Assignment::ST_INITIALCOND :
			hue = 190 + h % 55;		sat = 150 + h1 % 55;	val = 185 + h2 % 45;
			break;
		case HYGRION::Assignment::ST_FIELDCOND :
			hue = 320 + h % 35;		sat = 155 + h1 % 65;	val = 195 + h2 % 45;
			break;
		default :
			hue = 40 + h % 35;		sat = 170 + h1 % 55;	val = 205 + h2 % 35;
			break;
	}
	return colorFromHsv(hue, sat, val);
}


namespace {

/*! Sum of widths[first] to widths[last]; indices beyond the list count as nothing, and a last
	index below the first gives 0.
*/
double extent(const std::vector<double> & widths, unsigned int first, unsigned int last) {
	double sum = 0;
	// The last index is included. With widths 0.1, 0.2 and 0.3, first = 1 and last = 5 give 0.5.
	for (std::size_t k = first; k <= last && k < widths.size(); ++k)
		sum += widths[k];
	return sum;
}

} // namespace


X3D_HygrionGeometrie::Voxel voxelFromRange(const HYGRION::Assignment & a, const std::vector<double> & x,
										   const std::vector<double> & y, const std::vector<double> & z,
										   const KOR::Color & color)
{
	const HYGRION::Range & r = a.m_range;
	X3D_HygrionGeometrie::Voxel v;
	// getDistance throws when a first index lies outside the grid, whereas a last index beyond it
	// is merely clipped by extent.
	v.m_position = {{ getDistance(x, r.x1), getDistance(y, r.y1), getDistance(z, r.z1) }};
	v.m_size = {{ extent(x, r.x1, r.x2), extent(y, r.y1, r.y2), extent(z, r.z1, r.z2) }};
	v.m_color = color;
	v.m_elementIndices.push_back({{ r.x1, r.y1, r.z1 }});
	v.m_name = a.m_referenceName;
	return v;
}


X3D_HygrionGeometrie::Face faceFromRange(const HYGRION::Assignment & a, const std::vector<double> & x,
										 const std::vector<double> & y, const std::vector<double> & z,
										 const KOR::Color & color)
{
	const HYGRION::Range & r = a.m_range;
	X3D_HygrionGeometrie::Face f;
	f.m_name = a.m_referenceName;
	f.m_color = color;
	f.m_position = {{ getDistance(x, r.x1), getDistance(y, r.y1), getDistance(z, r.z1) }};
	const double sx = extent(x, r.x1, r.x2);
	const double sy = extent(y, r.y1, r.y2);
	const double sz = extent(z, r.z1, r.z2);
	// the rectangle (0,0)-(w,h) in the local xy plane is turned onto the named side: the angles
	// are the rounded decimal values the stored files and the preview have always used
	double w = 0, h = 0;
	// Each turn points the rectangle's local +z normal out of the box, and the offset brings the
	// turned rectangle back onto its side. On the right side, a quarter turn about y sends local x
	// to -z, so the width is sz and the rectangle spans 0 to -sz; the offset shifts it by sz along
	// z and by sx onto the far side.
	switch (a.m_location) {
		case HYGRION::Assignment::SL_LEFT :
			w = sz; h = sy;		f.m_rotationAxis = {{0, 1, 0}};	f.m_rotationAngle = 4.71;
			break;
		case HYGRION::Assignment::SL_RIGHT :
			w = sz; h = sy;		f.m_offset = {{sx, 0, sz}};		f.m_rotationAxis = {{0, 1, 0}};	f.m_rotationAngle = 1.57;
			break;
		case HYGRION::Assignment::SL_BOTTOM :
			w = sx; h = sz;		f.m_rotationAxis = {{1, 0, 0}};	f.m_rotationAngle = 1.57;
			break;
		case HYGRION::Assignment::SL_TOP :
			w = sx; h = sz;		f.m_offset = {{0, sy, sz}};		f.m_rotationAxis = {{1, 0, 0}};	f.m_rotationAngle = 4.71;
			break;
		case HYGRION::Assignment::SL_BACK :
			w = sx; h = sy;		f.m_offset = {{0, sy, 0}};		f.m_rotationAxis = {{1, 0, 0}};	f.m_rotationAngle = 3.14;
			break;
		case HYGRION::Assignment::SL_FRONT :
			w = sx; h = sy;		f.m_offset = {{0, 0, sz}};		f.m_rotationAxis = {{1, 0, 0}};	f.m_rotationAngle = 0;
			break;
		default : // Element, Coordinate: no plane
			break;
	}
	f.m_size = {{ w, h, 0 }};
	return f;
}


void insetVoxel(X3D_HygrionGeometrie::Voxel & voxel, double fraction) {
	for (int k = 0; k < 3; ++k) {
		// Size 0.1 with fraction 0.02 gives d = 0.002: the corner moves in by 0.002 and the size
		// becomes 0.096. A size of 0 keeps its corner and becomes 0.001 thick.
		const double d = std::min(0.25 * voxel.m_size[k], fraction * voxel.m_size[k]);
		voxel.m_position[k] += d;
		voxel.m_size[k] = std::max(voxel.m_size[k] - 2 * d, 0.001);
	}
}


std::vector<double> widthsInMeters(const KOR::UnitVector & widths) {
	// The conversion changes the vector in place, so it runs on a copy and the project keeps its
	// own unit.
	KOR::UnitVector meters(widths);
	meters.convert(KOR::Unit("m"));
	return meters.m_data;
}

} // namespace X3D


void X3D_HygrionGeometrie::convertH6pToX3D(const HYGRION::Project & project) {
	const char * const FUNC_ID = "[X3D_HygrionGeometrie::convertH6pToX3D]";
	KOR::KOR_Message((QCoreApplication::translate("X3D_HygrionGeometrie", "Converting geometry to x3d data structures")
					  + "\n").toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 1);

	// The loops below only append, so a second conversion would otherwise add to the first. The
	// texts go too, since they describe the previous geometry.
	m_materialVoxels.clear();
	m_interfaceFaces.clear();
	m_initialConditionVoxels.clear();
	m_fieldConditionVoxels.clear();
	m_contactConditionFaces.clear();
	m_materialDefs.clear();
	m_x3dString.clear();
	m_gltfString.clear();

	const HYGRION::Disc & disc = project.m_discretization;
	const std::vector<double> X = X3D::widthsInMeters(disc.m_xSteps);
	const std::vector<double> Y = X3D::widthsInMeters(disc.m_ySteps);
	const std::vector<double> Z = X3D::widthsInMeters(disc.m_zSteps);

	const std::vector<HYGRION::MaterialReference> & references = project.m_materials.m_materialReferences;
	// Only the material boxes come from the merged list. The second loop reads the unmerged
	// assignments, so every interface or contact condition assignment keeps a rectangle of its
	// own.
	const std::vector<HYGRION::Assignment> merged =
			HYGRION::simplifyAssignmentsPreservingProperties3D(project.m_assignments.m_assignmentList);
	for (const HYGRION::Assignment & a : merged) {
		if (a.m_type != HYGRION::Assignment::ST_MATERIAL || a.m_location != HYGRION::Assignment::SL_ELEMENT)
			continue;
		// The count starts at 0 because no X3D text defines the material yet; inserting a name
		// that is already present changes nothing.
		m_materialDefs.insert(std::make_pair(a.m_referenceName, 0));
		KOR::Color color;
		// Tested before the search, so this name needs no material reference.
		if (a.m_referenceName == "VOID") {
			color = KOR::Color(0, 0, 0, 255);
		}
		else {
			auto it = std::find_if(references.begin(), references.end(),
								   [&](const HYGRION::MaterialReference & m) { return m.m_displayName == a.m_referenceName; });
			if (it == references.end())
				throw KOR::Exception("No material available!", "X3D_HygrionGeometrie::test");
			color = it->m_color;
		}
		m_materialVoxels.push_back(X3D::voxelFromRange(a, X, Y, Z, color));
	}

	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		const bool element = a.m_location == HYGRION::Assignment::SL_ELEMENT;
		switch (a.m_type) {
			case HYGRION::Assignment::ST_INTERFACE :
				m_interfaceFaces.push_back(X3D::faceFromRange(a, X, Y, Z, X3D::colorFromName(a.m_referenceName, a.m_type)));
				break;
			case HYGRION::Assignment::ST_CONTACTCOND :
				m_contactConditionFaces.push_back(X3D::faceFromRange(a, X, Y, Z, X3D::colorFromName(a.m_referenceName, a.m_type)));
				break;
			case HYGRION::Assignment::ST_INITIALCOND :
			case HYGRION::Assignment::ST_FIELDCOND :
				// condition boxes are shrunk a little so that they show inside the materials
				if (element) {
					const bool initial = a.m_type == HYGRION::Assignment::ST_INITIALCOND;
					Voxel v = X3D::voxelFromRange(a, X, Y, Z, X3D::colorFromName(a.m_referenceName, a.m_type));
					// The different fractions keep the surfaces apart where both conditions cover
					// the same range: a 1 m box shrinks to 0.96 m for an initial condition and to
					// 0.94 m for a field condition.
					X3D::insetVoxel(v, initial ? 0.02 : 0.03);
					(initial ? m_initialConditionVoxels : m_fieldConditionVoxels).push_back(v);
				}
				break;
			default :
				break;
		}
	}
}


namespace {

// Any location other than element and coordinate counts as a side. The listing and the preview
// share this rule, so a side entry's count equals the number of rectangles previewed for it.
int outputKind(HYGRION::Assignment::location_t location) {
	switch (location) {
		case HYGRION::Assignment::SL_ELEMENT :		return X3D_HygrionGeometrie::OK_ELEMENT;
		case HYGRION::Assignment::SL_COORDINATE :	return X3D_HygrionGeometrie::OK_COORDINATE;
		default :									return X3D_HygrionGeometrie::OK_SIDE;
	}
}

double sum(const std::vector<double> & values) {
	double s = 0;
	for (double v : values)
		s += v;
	return s;
}

} // namespace


void X3D_HygrionGeometrie::collectOutputs(const HYGRION::Project & project) {
	m_outputs.clear();
	// std::string compares byte-wise (as unsigned characters), a prefix before its extensions
	std::map<std::pair<std::string, int>, int> counts;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		if (a.m_type == HYGRION::Assignment::ST_OUTPUT)
			++counts[std::make_pair(a.m_referenceName, outputKind(a.m_location))];
	}
	// The map is sorted by its key, which yields the promised order without a separate sort. A
	// name assigned to two element ranges and one side gives two entries, kind 0 with count 2 and
	// kind 1 with count 1.
	for (const auto & c : counts) {
		OutputEntry e;
		e.m_name = c.first.first;
		e.m_kind = c.first.second;
		e.m_count = c.second;
		m_outputs.push_back(e);
	}
}


X3D_HygrionGeometrie::OutputPreview X3D_HygrionGeometrie::outputPreviewGeometry(const HYGRION::Project & project,
	const std::string & outputName, int kind) const
{
	OutputPreview preview;
	const HYGRION::Disc & disc = project.m_discretization;
	const std::vector<double> X = X3D::widthsInMeters(disc.m_xSteps);
	const std::vector<double> Y = X3D::widthsInMeters(disc.m_ySteps);
	const std::vector<double> Z = X3D::widthsInMeters(disc.m_zSteps);
	const KOR::Color color = X3D::colorFromName(outputName, HYGRION::Assignment::ST_OUTPUT);
	const std::vector<HYGRION::Assignment> & assignments = project.m_assignments.m_assignmentList;

	// Just one of the three lists is filled, the one belonging to the kind.
	if (kind == OK_ELEMENT) {
		const std::vector<HYGRION::Assignment> merged = HYGRION::simplifyAssignments3DByTypeAndName(
					assignments, HYGRION::Assignment::ST_OUTPUT, outputName, HYGRION::Assignment::SL_ELEMENT);
		for (const HYGRION::Assignment & a : merged) {
			const Voxel v = X3D::voxelFromRange(a, X, Y, Z, color);
			PreviewVoxel p;
			p.m_size = v.m_size;
			p.m_position = v.m_position;
			p.m_color = color;
			p.m_outputName = outputName;
			preview.m_voxels.push_back(p);
		}
	}
	else if (kind == OK_SIDE) {
		for (const HYGRION::Assignment & a : assignments) {
			if (a.m_type != HYGRION::Assignment::ST_OUTPUT || a.m_referenceName != outputName
				|| outputKind(a.m_location) != OK_SIDE)
				continue;
			PreviewFace p;
			// Assigns the inherited rectangle fields only; the output name is set separately.
			static_cast<Face &>(p) = X3D::faceFromRange(a, X, Y, Z, color);
			p.m_outputName = outputName;
			preview.m_faces.push_back(p);
		}
	}
	else {
		// marker cubes grow with the construction: 0.6 % of its largest extent, at least 3 mm
		const double E = std::max(sum(X), std::max(sum(Y), sum(Z)));
		// The 3 mm minimum applies up to an extent of 0.5 m: 0.4 m gives 0.003 and 2 m gives
		// 0.012.
		const double e = E > 0.1 ? std::max(0.006 * E, 0.003) : 0.003;
		for (const HYGRION::Assignment & a : assignments) {
			if (a.m_type != HYGRION::Assignment::ST_OUTPUT || a.m_referenceName != outputName
				|| a.m_location != HYGRION::Assignment::SL_COORDINATE)
				continue;
			PreviewPoint p;
			// The point comes from the assignment's own coordinates, not from its index range, so
			// no grid lookup can throw here.
			p.m_point = {{ a.m_x, a.m_y, a.m_z }};
			p.m_markerSize = {{ e, e, e }};
			p.m_color = color;
			p.m_outputName = outputName;
			preview.m_points.push_back(p);
		}
	}
	return preview;
}
