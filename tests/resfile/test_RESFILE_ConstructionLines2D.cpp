#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Unit.h>

#include <RESFILE_ConstructionLines2D.h>
#include <RESFILE_GeoFile.h>

#include "GeoFileTestUtils.h"
#include "TestHelpers.h"

namespace {

typedef std::vector<RESFILE::ConstructionLine2D> Lines;

/*! A geometry with the given widths (one z width), coordinates and centres ascending from 0. */
RESFILE::GeoFile grid(const std::vector<double> & x, const std::vector<double> & y) {
	RESFILE::GeoFile geo;
	geo.m_materials = { test::material(1, 0, "A"), test::material(2, 0, "B") };
	for (int d = 0; d < 2; ++d) {
		const std::vector<double> & widths = d == 0 ? x : y;
		std::vector<double> & coords = d == 0 ? geo.m_grid.xCoords : geo.m_grid.yCoords;
		std::vector<double> & centers = d == 0 ? geo.m_grid.xCenters : geo.m_grid.yCenters;
		(d == 0 ? geo.m_grid.xWidths : geo.m_grid.yWidths) = widths;
		coords = { 0 };
		for (double w : widths) {
			centers.push_back(coords.back() + w / 2);
			coords.push_back(coords.back() + w);
		}
	}
	geo.m_grid.zWidths = { 1 };
	return geo;
}

/*! Appends an element at column i, row j of material index m. */
void add(RESFILE::GeoFile & geo, unsigned int i, unsigned int j, unsigned int m) {
	const unsigned int n = static_cast<unsigned int>(geo.m_elements.size());
	geo.m_elements.push_back(test::element(n, 0, 0, 0, i, j, 0, m));
}

std::string text(const Lines & lines) {
	std::ostringstream out;
	for (const RESFILE::ConstructionLine2D & l : lines)
		out << "(" << l.position << ", " << l.start << ", " << l.end << ") ";
	return out.str();
}

/*! Compares the four lists with the expected lines (exact values, in this order). */
void expectLines(const RESFILE::ConstructionLines2D & c, const Lines & vertical, const Lines & horizontal,
				 const Lines & verticalBoundary, const Lines & horizontalBoundary)
{
	EXPECT_EQ(text(c.m_verticalLines), text(vertical));
	EXPECT_EQ(text(c.m_horizontalLines), text(horizontal));
	EXPECT_EQ(text(c.m_verticalBoundaryLines), text(verticalBoundary));
	EXPECT_EQ(text(c.m_horizontalBoundaryLines), text(horizontalBoundary));
}

RESFILE::ConstructionLines2D generated(const RESFILE::GeoFile & geo) {
	RESFILE::ConstructionLines2D c(KOR::Unit("m"));
	c.generate(geo);
	return c;
}

} // namespace


TEST(ConstructionLines2D, LayersOfAOneDimensionalWall) {
	// A | B | A: material lines at the two material changes, boundaries all round
	RESFILE::GeoFile geo = grid({0.25, 0.5, 0.25}, {1});
	add(geo, 0, 0, 0);
	add(geo, 1, 0, 1);
	add(geo, 2, 0, 0);
	expectLines(generated(geo), {{0.25, 0, 1}, {0.75, 0, 1}}, {}, {{0, 0, 1}, {1, 0, 1}}, {{0, 0, 1}, {1, 0, 1}});

	// the same material in neighbouring columns gives no line
	geo.m_elements[1].materialIndex = 0;
	expectLines(generated(geo), {}, {}, {{0, 0, 1}, {1, 0, 1}}, {{0, 0, 1}, {1, 0, 1}});
}

TEST(ConstructionLines2D, CellWithoutElementIsFramed) {
	// 3 x 3 cells of width 1, the middle one without element (its record names another
	// material and is ignored)
	RESFILE::GeoFile geo = grid({1, 1, 1}, {1, 1, 1});
	for (unsigned int j = 0; j < 3; ++j)
		for (unsigned int i = 0; i < 3; ++i)
			add(geo, i, j, 0);
	geo.m_elements[4].n = KOR::INVALID_ELEMENT;
	geo.m_elements[4].materialIndex = 1;
	const Lines frame = {{0, 0, 3}, {1, 1, 2}, {2, 1, 2}, {3, 0, 3}};
	expectLines(generated(geo), {}, {}, frame, frame);
}

TEST(ConstructionLines2D, MaterialRunMeetsBoundaryRun) {
	// x widths 1 2 3 4 (lines at 0 1 3 6 10), y widths 0.5 1.5 (lines at 0 0.5 2)
	// row 0: A A A A; row 1: B B and two cells without element.
	// Horizontal faces at y = 0.5 run 1, 1, 2, 2: a material line from 0 to 3 and a boundary
	// line from 3 to 10 that meet at x = 3.
	RESFILE::GeoFile geo = grid({1, 2, 3, 4}, {0.5, 1.5});
	for (unsigned int i = 0; i < 4; ++i)
		add(geo, i, 0, 0);
	add(geo, 0, 1, 1);
	add(geo, 1, 1, 1);
	expectLines(generated(geo),
				{},
				{{0.5, 0, 3}},
				{{0, 0, 2}, {3, 0.5, 2}, {10, 0, 0.5}},
				{{0, 0, 10}, {0.5, 3, 10}, {2, 0, 3}});
}

TEST(ConstructionLines2D, ElementAwayFromTheGridOrigin) {
	// one element in column 2, row 3 of a 5 x 5 grid: its frame only
	RESFILE::GeoFile geo = grid({1, 2, 3, 4, 5}, {0.1, 0.2, 0.3, 0.4, 0.5});
	add(geo, 2, 3, 1);
	const RESFILE::ConstructionLines2D c = generated(geo);
	// x lines 0 1 3 6 10 15, y lines 0 0.1 0.3 0.6 1.0 1.5
	EXPECT_EQ(text(c.m_verticalBoundaryLines), text({{3, 0.6, 1.0}, {6, 0.6, 1.0}}));
	EXPECT_EQ(text(c.m_horizontalBoundaryLines), text({{0.6, 3, 6}, {1.0, 3, 6}}));
	EXPECT_TRUE(c.m_verticalLines.empty() && c.m_horizontalLines.empty());
	EXPECT_FALSE(c.empty());
}

TEST(ConstructionLines2D, ElementsOutsideTheGridAreRefused) {
	RESFILE::GeoFile geo = grid({1, 1}, {1});
	add(geo, 0, 0, 0);
	add(geo, 2, 0, 0);
	RESFILE::ConstructionLines2D c(KOR::Unit("m"));
	c.addVerticalLine(7, 8, 9, false);
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { c.generate(geo); }, &where), "Element #1 lies outside the grid.");
	EXPECT_EQ(where, "[ConstructionLines2D::generate]");
	EXPECT_EQ(text(c.m_verticalLines), text({{7, 8, 9}}));	// unchanged
	geo.m_elements[1].i = 1;
	geo.m_elements[1].j = 1;
	EXPECT_EQ(test::messageOf([&] { c.generate(geo); }), "Element #1 lies outside the grid.");
	geo.m_elements[1].j = 0;
	geo.m_grid.xCoords.pop_back();
	EXPECT_EQ(test::messageOf([&] { c.generate(geo); }), "Grid coordinates do not match the grid widths.");

	// two elements in opposite corners of a huge grid: refused before tables are laid out
	RESFILE::GeoFile huge = grid(std::vector<double>(10001, 1.0), std::vector<double>(10000, 1.0));
	add(huge, 0, 0, 0);
	add(huge, 10000, 9999, 0);
	EXPECT_EQ(test::messageOf([&] { c.generate(huge); }),
			  "Grid region of 10001 x 10000 cells is too large for construction lines.");

	// no grid at all: every element lies outside, a geometry without elements has no lines
	RESFILE::GeoFile empty;
	EXPECT_NO_THROW(c.generate(empty));
	EXPECT_TRUE(c.empty());
	add(empty, 0, 0, 0);
	EXPECT_EQ(test::messageOf([&] { c.generate(empty); }), "Element #0 lies outside the grid.");
}

TEST(ConstructionLines2D, ConvertUnits) {
	RESFILE::ConstructionLines2D c(KOR::Unit("m"));
	c.addVerticalLine(0.25, 0, 1, false);
	c.addVerticalLine(1, 0, 1, true);
	c.addHorizontalLine(0.5, 0, 1, false);
	c.addHorizontalLine(1, 0.25, 0.75, true);

	RESFILE::ConstructionLines2D mm = c;
	mm.convertUnit(KOR::Unit("mm"), KOR::Unit("mm"));
	EXPECT_EQ(mm.m_xUnit, KOR::Unit("mm"));
	EXPECT_EQ(mm.m_yUnit, KOR::Unit("mm"));
	expectLines(mm, {{250, 0, 1000}}, {{500, 0, 1000}}, {{1000, 0, 1000}}, {{1000, 250, 750}});

	// undefined x unit: only y is converted
	RESFILE::ConstructionLines2D yOnly = c;
	yOnly.convertUnit(KOR::Unit(), KOR::Unit("cm"));
	EXPECT_EQ(yOnly.m_xUnit, KOR::Unit("m"));
	EXPECT_EQ(yOnly.m_yUnit, KOR::Unit("cm"));
	expectLines(yOnly, {{0.25, 0, 100}}, {{50, 0, 1}}, {{1, 0, 100}}, {{100, 0.25, 0.75}});

	// an unrelated y unit fails after the x conversion was done
	RESFILE::ConstructionLines2D bad = c;
	EXPECT_TRUE(test::exceptionOf([&] { bad.convertUnit(KOR::Unit("mm"), KOR::Unit("s")); }).has_value());
	EXPECT_EQ(bad.m_xUnit, KOR::Unit("mm"));
	EXPECT_EQ(bad.m_yUnit, KOR::Unit("m"));
	EXPECT_EQ(bad.m_verticalLines[0].position, 250);
	EXPECT_EQ(bad.m_verticalLines[0].end, 1);

	// converting to the same units changes nothing
	RESFILE::ConstructionLines2D same = c;
	same.convertUnit(KOR::Unit("m"), KOR::Unit("m"));
	EXPECT_FALSE(same.notEqual(c));
}

TEST(ConstructionLines2D, EditingAndComparing) {
	RESFILE::ConstructionLines2D c(KOR::Unit("m"));
	EXPECT_TRUE(c.empty() && c.emptyVertical() && c.emptyHorizontal());
	c.addVerticalLine(1, 2, 3, false);
	c.addVerticalLine(4, 5, 6, true);
	c.addHorizontalLine(7, 8, 9, true);
	EXPECT_FALSE(c.emptyVertical());
	EXPECT_FALSE(c.emptyHorizontal());

	RESFILE::ConstructionLines2D copy = c;
	EXPECT_FALSE(copy.notEqual(c));
	copy.swapLineDirection();
	EXPECT_TRUE(copy.notEqual(c));
	EXPECT_EQ(text(copy.m_horizontalLines), text({{1, 2, 3}}));
	EXPECT_EQ(text(copy.m_verticalBoundaryLines), text({{7, 8, 9}}));
	copy.swapLineDirection();
	EXPECT_FALSE(copy.notEqual(c));

	copy.m_verticalLines[0].end = 3.5;
	EXPECT_TRUE(copy.notEqual(c));
	copy = c;
	copy.m_verticalLines[0].start = std::numeric_limits<double>::quiet_NaN();
	EXPECT_TRUE(copy.notEqual(copy));		// NaN differs even from itself
	copy = c;
	copy.addHorizontalLine(7, 8, 9, false);
	EXPECT_TRUE(copy.notEqual(c));
	copy = c;
	copy.m_xUnit = KOR::Unit("mm");
	EXPECT_FALSE(copy.notEqual(c));			// units are not compared

	copy.addHorizontalLine(1, 1, 1, false);
	copy.adjustHorizontalLineEnds(-1, 11);
	EXPECT_EQ(text(copy.m_horizontalLines), text({{1, -1, 11}}));
	EXPECT_EQ(text(copy.m_horizontalBoundaryLines), text({{7, -1, 11}}));
	EXPECT_EQ(text(copy.m_verticalBoundaryLines), text({{4, 5, 6}}));
	copy.clearHorizontal();
	EXPECT_TRUE(copy.emptyHorizontal());
	EXPECT_FALSE(copy.emptyVertical());
	copy.clearVertical();
	EXPECT_TRUE(copy.empty());
	c.clear();
	EXPECT_TRUE(c.empty());
}


namespace {

/*! The generator as plainly as it can be put: full tables over the whole grid. */
RESFILE::ConstructionLines2D referenceLines(const RESFILE::GeoFile & geo) {
	const int nx = static_cast<int>(geo.m_grid.xCenters.size());
	const int ny = static_cast<int>(geo.m_grid.yCenters.size());
	std::vector<std::vector<int>> map(ny, std::vector<int>(nx, -1));
	for (std::size_t p = 0; p < geo.m_elements.size(); ++p)
		if (geo.m_elements[p].n != KOR::INVALID_ELEMENT)
			map[geo.m_elements[p].j][geo.m_elements[p].i] = static_cast<int>(p);
	std::vector<std::vector<int>> h(ny + 1, std::vector<int>(nx, 0));
	std::vector<std::vector<int>> v(ny, std::vector<int>(nx + 1, 0));
	auto code = [&](int i, int j, unsigned int m) {
		if (i < 0 || j < 0 || i >= nx || j >= ny || map[j][i] == -1)
			return 2;
		return geo.m_elements[map[j][i]].materialIndex != m ? 1 : 0;
	};
	for (const RESFILE::GeoFile::Element & e : geo.m_elements) {
		if (e.n == KOR::INVALID_ELEMENT)
			continue;
		const int i = static_cast<int>(e.i), j = static_cast<int>(e.j);
		v[j][i] = code(i - 1, j, e.materialIndex);
		v[j][i + 1] = code(i + 1, j, e.materialIndex);
		h[j][i] = code(i, j - 1, e.materialIndex);
		h[j + 1][i] = code(i, j + 1, e.materialIndex);
	}
	RESFILE::ConstructionLines2D c(KOR::Unit("m"));
	for (int r = 0; r <= ny; ++r) {
		int prev = 0, start = -1;
		for (int col = 0; col < nx; ++col) {
			if (h[r][col] == prev)
				continue;
			if (prev != 0 && start >= 0)
				c.addHorizontalLine(geo.m_grid.yCoords[r], geo.m_grid.xCoords[start], geo.m_grid.xCoords[col], prev == 2);
			start = h[r][col] != 0 ? col : -1;
			prev = h[r][col];
		}
		if (start >= 0)
			c.addHorizontalLine(geo.m_grid.yCoords[r], geo.m_grid.xCoords[start], geo.m_grid.xCoords[nx], prev == 2);
	}
	for (int col = 0; col <= nx; ++col) {
		int prev = 0, start = -1;
		for (int r = 0; r < ny; ++r) {
			if (v[r][col] == prev)
				continue;
			if (prev != 0 && start >= 0)
				c.addVerticalLine(geo.m_grid.xCoords[col], geo.m_grid.yCoords[start], geo.m_grid.yCoords[r], prev == 2);
			start = v[r][col] != 0 ? r : -1;
			prev = v[r][col];
		}
		if (start >= 0)
			c.addVerticalLine(geo.m_grid.xCoords[col], geo.m_grid.yCoords[start], geo.m_grid.yCoords[ny], prev == 2);
	}
	return c;
}

} // namespace

TEST(ConstructionLines2D, SameLinesAsFullTablesOnRandomGrids) {
	// grids of 1..7 columns and rows, cells left empty or filled with one of three materials
	unsigned int seed = 12345;
	auto next = [&seed](unsigned int n) {
		seed = seed * 1103515245u + 12345u;
		return (seed >> 16) % n;
	};
	for (int round = 0; round < 300; ++round) {
		std::vector<double> x(1 + next(7)), y(1 + next(7));
		for (double & w : x)
			w = 0.5 + next(4);
		for (double & w : y)
			w = 0.25 + next(4);
		RESFILE::GeoFile geo = grid(x, y);
		for (unsigned int j = 0; j < y.size(); ++j)
			for (unsigned int i = 0; i < x.size(); ++i)
				if (next(4) != 0)
					add(geo, i, j, next(3));
		const RESFILE::ConstructionLines2D expected = referenceLines(geo);
		const RESFILE::ConstructionLines2D actual = generated(geo);
		ASSERT_FALSE(actual.notEqual(expected)) << "round " << round;
	}
}
