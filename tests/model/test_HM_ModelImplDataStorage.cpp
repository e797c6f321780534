#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <HM_ModelImpl.h>

#include "GridTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using HYGRION_MODEL::ModelImpl;

namespace {

/*! A model of nx x ny x nz cells of 1 m, all of "Brick", with the given quantity counts. */
class StorageTest : public test::TempDirTest {
protected:
	void build(unsigned int nx, unsigned int ny, unsigned int nz, unsigned int nEquations) {
		m_model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		test::setGrid(m_model, std::vector<double>(nx, 1.0), std::vector<double>(ny, 1.0), std::vector<double>(nz, 1.0));
		test::addMaterial(m_model, "Brick", 1);
		test::assignMaterial(m_model, "Brick", 0, 0, 0, nx - 1, ny - 1, nz - 1);
		m_model.m_nEquations = nEquations;
	}

	/*! The element numbers, ordered by the given key of their grid indices. */
	std::vector<unsigned int> ordered(bool rowByRow) const {
		std::vector<std::tuple<unsigned int, unsigned int, unsigned int> > keys;
		for (const HYGRION::Element & e : m_model.m_elements)
			keys.push_back(rowByRow ? std::make_tuple(e.m_j, e.m_i, e.m_n) : std::make_tuple(e.m_i, e.m_j, e.m_n));
		std::sort(keys.begin(), keys.end());
		std::vector<unsigned int> numbers;
		for (const auto & k : keys)
			numbers.push_back(std::get<2>(k));
		return numbers;
	}

	test::MessageCapture	m_capture;
	ModelImpl				m_model;
};

} // namespace


TEST_F(StorageTest, ValueArraysAndSideStores) {
	// 3 x 3 cells, interfaces on the left of column 0 and on top of row 2: the y sides of a column
	// run bottom to top, so boundary sides lie between inner ones in number order
	build(3, 3, 1, 2);
	test::addInterface(m_model, "Left");
	test::addInterface(m_model, "Top");
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Left", 0, 0, 0, 0, 2, 0);
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_TOP, "Top", 0, 2, 0, 2, 2, 0);
	m_model.setupDiscretization();
	m_model.m_nStateQuantities = 3;
	m_model.m_nFluxQuantities = 5;
	m_model.m_nBCFluxQuantities = 4;
	m_model.m_nSourceQuantities = 6;
	m_model.setupDataStorage();

	ASSERT_EQ(m_model.m_nElements, 9u);
	ASSERT_EQ(m_model.m_nSides, 18u);
	ASSERT_EQ(m_model.m_nBoundarySides, 6u);
	for (const std::vector<double> * v : {&m_model.m_y0, &m_model.m_y, &m_model.m_yNew, &m_model.m_ydot})
		EXPECT_EQ(*v, std::vector<double>(18, 0.0));
	EXPECT_EQ(m_model.m_elementStateQuantities, std::vector<std::vector<double> >(9, std::vector<double>(3, 0.0)));
	EXPECT_EQ(m_model.m_elementSourceQuantities, std::vector<std::vector<double> >(9, std::vector<double>(6, 0.0)));
	EXPECT_EQ(m_model.m_elementSources, std::vector<std::vector<double> >(9, std::vector<double>(2, 0.0)));
	EXPECT_EQ(m_model.m_innerSideFluxQuantities, std::vector<double>(12 * 5, 0.0));
	EXPECT_EQ(m_model.m_boundarySideFluxQuantities, std::vector<double>(6 * 4, 0.0));
	EXPECT_EQ(m_model.m_currentOutputValues.size(), 18u);

	// the slots follow the sides in the order of their owners (the lower element number): the
	// k-th side with an interface in that order has boundary slots k, the k-th other side inner
	// slots k, so that the sides of each thread's elements have one block of slots in each store
	ASSERT_EQ(m_model.m_sideFluxQuantities.size(), 18u);
	auto owner = [](const HYGRION::Side & side) {
		return std::min(side.m_leftElement != nullptr ? side.m_leftElement->m_n : 99u,
						side.m_rightElement != nullptr ? side.m_rightElement->m_n : 99u);
	};
	std::vector<std::pair<unsigned int, unsigned int> > byOwner;
	for (unsigned int s = 0; s < 18; ++s)
		byOwner.emplace_back(owner(m_model.m_sides[s]), s);
	std::sort(byOwner.begin(), byOwner.end());
	unsigned int inner = 0, boundary = 0;
	bool otherThanNumberOrder = false;
	for (unsigned int k = 0; k < 18; ++k) {
		const unsigned int s = byOwner[k].second;
		const HYGRION::Side & side = m_model.m_sides[s];
		otherThanNumberOrder = otherThanNumberOrder || s != k;
		if (side.m_interface != nullptr)
			EXPECT_EQ(m_model.m_sideFluxQuantities[s], m_model.m_boundarySideFluxQuantities.data() + 4 * boundary++) << s;
		else
			EXPECT_EQ(m_model.m_sideFluxQuantities[s], m_model.m_innerSideFluxQuantities.data() + 5 * inner++) << s;
	}
	EXPECT_EQ(inner, 12u);
	EXPECT_EQ(boundary, 6u);
	EXPECT_TRUE(otherThanNumberOrder);
	for (unsigned int threads : {2u, 3u, 4u})
		for (unsigned int t = 0; t < threads; ++t) {
			unsigned int begin, end;
			ModelImpl::workRange(9, threads, t, begin, end);
			// the inner slots of this thread's sides: one block without gaps
			std::vector<const double *> slots;
			for (unsigned int s = 0; s < 18; ++s)
				if (m_model.m_sides[s].m_interface == nullptr && owner(m_model.m_sides[s]) >= begin
					&& owner(m_model.m_sides[s]) < end)
					slots.push_back(m_model.m_sideFluxQuantities[s]);
			std::sort(slots.begin(), slots.end());
			for (std::size_t i = 1; i < slots.size(); ++i)
				EXPECT_EQ(slots[i], slots[i - 1] + 5) << threads << " threads, thread " << t;
		}

	// without boundary sides the boundary store is empty
	ModelImpl plain;
	plain.m_dirs.m_resultsDir = KOR::Path(m_dir);
	test::setGrid(plain, {1, 1}, {1}, {1});
	test::addMaterial(plain, "Brick", 1);
	test::assignMaterial(plain, "Brick", 0, 0, 0, 1, 0, 0);
	plain.m_nEquations = 1;
	plain.setupDiscretization();
	plain.m_nFluxQuantities = 2;
	plain.setupDataStorage();
	EXPECT_TRUE(plain.m_boundarySideFluxQuantities.empty());
	ASSERT_EQ(plain.m_nSides, 1u);
	EXPECT_EQ(plain.m_sideFluxQuantities[0], plain.m_innerSideFluxQuantities.data());
}


TEST_F(StorageTest, JacobianColumnTables) {
	const struct {
		unsigned int nx, ny, nz;
		unsigned int nEquations;
		unsigned int perRow;
	} cases[] = {
		{5, 1, 1, 2, 10},	// one row: still the five-point pattern
		{1, 4, 1, 3, 15},	// one column
		{3, 3, 1, 2, 10},
		{3, 2, 2, 2, 14},	// seven-point pattern
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::to_string(c.nx) + " x " + std::to_string(c.ny) + " x " + std::to_string(c.nz));
		ModelImpl & model = m_model;
		model.m_project.m_assignments.m_assignmentList.clear();
		model.m_project.m_materials.m_materialReferences.clear();
		model.m_materials.clear();
		build(c.nx, c.ny, c.nz, c.nEquations);
		model.setupDiscretization();
		model.setupIndicesILU();

		const unsigned int q = c.nEquations;
		ASSERT_EQ(model.m_eidElementsPerRow, c.perRow);
		ASSERT_EQ(model.m_eidIndices.size(), static_cast<std::size_t>(model.m_nElements) * q * c.perRow);
		// each row: the unknowns of the element and its neighbours (by the element links),
		// ascending, the rest of the row repeating the largest
		for (const HYGRION::Element & e : model.m_elements) {
			std::set<unsigned int> columns;
			std::vector<const HYGRION::Element *> blocks(1, &e);
			for (const HYGRION::Element * n : e.m_elementLinks)
				if (n != nullptr)
					blocks.push_back(n);
			for (const HYGRION::Element * b : blocks)
				for (unsigned int k = 0; k < q; ++k)
					columns.insert(b->m_n * q + k);
			std::vector<unsigned int> expected(columns.begin(), columns.end());
			expected.resize(c.perRow, expected.back());
			for (unsigned int k = 0; k < q; ++k) {
				const std::size_t row = static_cast<std::size_t>(e.m_n) * q + k;
				const std::vector<unsigned int> actual(model.m_eidIndices.begin() + row * c.perRow,
													   model.m_eidIndices.begin() + (row + 1) * c.perRow);
				EXPECT_EQ(actual, expected) << "element " << e.m_n << " row " << k;
			}
		}
	}

	// the corner of a 3 x 3 grid: 3 x 2 distinct columns, then 2 x 2 repetitions of the largest
	unsigned int corner = 0;
	m_model.m_project.m_assignments.m_assignmentList.clear();
	m_model.m_project.m_materials.m_materialReferences.clear();
	m_model.m_materials.clear();
	build(3, 3, 1, 2);
	m_model.setupDiscretization();
	m_model.setupIndicesILU();
	for (const HYGRION::Element & e : m_model.m_elements)
		if (e.m_i == 0 && e.m_j == 0)
			corner = e.m_n;
	const std::vector<unsigned int> row(m_model.m_eidIndices.begin() + corner * 2 * 10,
										m_model.m_eidIndices.begin() + corner * 2 * 10 + 10);
	EXPECT_EQ(std::set<unsigned int>(row.begin(), row.end()).size(), 6u);
	EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
	EXPECT_EQ(std::count(row.begin(), row.end(), row.back()), 5);
}


TEST_F(StorageTest, SweepOrders) {
	// 3 x 2 cells with (1, 1) void
	build(3, 2, 1, 1);
	m_model.m_project.m_assignments.m_assignmentList.clear();
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 2, 0, 0);
	test::assignMaterial(m_model, "Brick", 0, 1, 0, 0, 1, 0);
	test::assignMaterial(m_model, "Brick", 2, 1, 0, 2, 1, 0);
	m_model.setupDiscretization();
	ASSERT_EQ(m_model.m_nElements, 5u);

	// the first request builds both tables
	const unsigned int * x = m_model.indicesX();
	ASSERT_NE(x, nullptr);
	EXPECT_EQ(m_model.m_indicesX, ordered(true));
	EXPECT_EQ(m_model.m_indicesY, ordered(false));
	EXPECT_EQ(x, m_model.m_indicesX.data());
	// later requests do not build them again
	m_model.m_indicesY[0] = 77;
	EXPECT_EQ(m_model.indicesY(), m_model.m_indicesY.data());
	EXPECT_EQ(m_model.m_indicesY[0], 77u);
	EXPECT_EQ(m_model.indicesZ(), nullptr);

	// three-dimensional grids have no sweep orders
	ModelImpl cube;
	cube.m_dirs.m_resultsDir = KOR::Path(m_dir);
	test::setGrid(cube, {1, 1}, {1, 1}, {1, 1});
	test::addMaterial(cube, "Brick", 1);
	test::assignMaterial(cube, "Brick", 0, 0, 0, 1, 1, 1);
	cube.m_nEquations = 1;
	cube.setupDiscretization();
	for (const std::function<void()> & f : std::vector<std::function<void()> >{
			 [&] { cube.setupIndicesADI(); }, [&] { cube.indicesX(); }, [&] { cube.indicesY(); }})
	{
		std::string where;
		EXPECT_EQ(test::exceptionText(f, &where), "ADI methods are only available for one- and two-dimensional grids.");
		EXPECT_EQ(where, "[ModelImpl::setupIndicesADI]");
	}
	EXPECT_TRUE(cube.m_indicesX.empty());
}
