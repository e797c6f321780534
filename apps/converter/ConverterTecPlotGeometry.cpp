// Geometry drawings of ConverterTecPlot: the construction lines of a 2D grid as Tecplot
// GEOMETRY records and its outer contour as one closed polyline zone.

#include "ConverterTecPlot.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <utility>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_NotificationHandler.h>

namespace {

/*! Largest grid the construction lines are derived on (cells). */
const unsigned long long MAX_GRID_CELLS = 10000000ull;

/*! Segments of one GEOMETRY record at most. */
const std::size_t SEGMENTS_PER_RECORD = 50;

} // namespace


void ConverterTecPlot::createGeometryLines(std::vector<LineData> & construction, std::vector<LineData> & boundary,
										   KOR::NotificationHandler * notify) const
{
	const char * const FUNC_ID = "[ConverterTecPlot::createGeometryLines]";
	const RESFILE::GeoFile::Grid & grid = m_geoFile.m_grid;
	const std::vector<RESFILE::GeoFile::Element> & elements = m_geoFile.m_elements;
	const std::size_t nx = grid.xWidths.size();
	const std::size_t ny = grid.yWidths.size();
	if (static_cast<unsigned long long>(nx) * ny > MAX_GRID_CELLS)
		throw KOR::Exception(KOR::FormatString("Grid region of %1 x %2 cells is too large for a Tecplot file.")
							 .arg(static_cast<unsigned long long>(nx)).arg(static_cast<unsigned long long>(ny)),
							 FUNC_ID);

	// element (its place in the table) of every grid cell, -1 where there is none
	std::vector<long long> cell(nx * ny, -1);
	for (std::size_t p = 0; p < elements.size(); ++p) {
		const RESFILE::GeoFile::Element & e = elements[p];
		if (e.n == KOR::INVALID_ELEMENT)
			continue;
		if (e.i >= nx || e.j >= ny)
			throw KOR::Exception(KOR::FormatString("Element #%1 lies outside the grid of the geometry file.")
								 .arg(static_cast<unsigned long long>(p)), FUNC_ID);
		cell[e.i * ny + e.j] = static_cast<long long>(p);
	}
	// grid lines from the widths
	std::vector<double> X(nx + 1, 0.0), Y(ny + 1, 0.0);
	for (std::size_t k = 0; k < nx; ++k)
		X[k + 1] = X[k] + grid.xWidths[k];
	for (std::size_t k = 0; k < ny; ++k)
		Y[k + 1] = Y[k] + grid.yWidths[k];

	auto add = [](std::vector<LineData> & lines, double x1, double y1, double x2, double y2) {
		LineData l;
		l.x1 = x1;
		l.y1 = y1;
		l.x2 = x2;
		l.y2 = y2;
		lines.push_back(l);
	};
	auto material = [&](long long p) { return elements[static_cast<std::size_t>(p)].materialIndex; };
	for (std::size_t j = 0; j < ny; ++j) {
		for (std::size_t i = 0; i < nx; ++i) {
			const long long e = cell[i * ny + j];
			if (e < 0)
				continue;
			// left and bottom edges only towards the border or an empty place: between two
			// elements they are drawn by the cell on the left or below
			if (i == 0 || cell[(i - 1) * ny + j] < 0) {
				add(construction, X[i], Y[j], X[i], Y[j + 1]);
				add(boundary, X[i], Y[j], X[i], Y[j + 1]);
			}
			if (j == 0 || cell[i * ny + j - 1] < 0) {
				add(construction, X[i], Y[j], X[i + 1], Y[j]);
				add(boundary, X[i], Y[j], X[i + 1], Y[j]);
			}
			const long long right = i == nx - 1 ? -1 : cell[(i + 1) * ny + j];
			if (right < 0) {
				add(construction, X[i + 1], Y[j], X[i + 1], Y[j + 1]);
				add(boundary, X[i + 1], Y[j], X[i + 1], Y[j + 1]);
			}
			else if (material(right) != material(e)) {
				add(construction, X[i + 1], Y[j], X[i + 1], Y[j + 1]);
			}
			const long long top = j == ny - 1 ? -1 : cell[i * ny + j + 1];
			if (top < 0) {
				add(construction, X[i], Y[j + 1], X[i + 1], Y[j + 1]);
				add(boundary, X[i], Y[j + 1], X[i + 1], Y[j + 1]);
			}
			else if (material(top) != material(e)) {
				add(construction, X[i], Y[j + 1], X[i + 1], Y[j + 1]);
			}
		}
		if (notify != nullptr)
			notify->notify(static_cast<double>(j + 1) / ny);
	}
}


void ConverterTecPlot::createGeometryFile(KOR::NotificationHandler * notify) {
	std::vector<LineData> construction, boundary;
	createGeometryLines(construction, boundary, notify);
	writeGeometryFile(construction);
}


void ConverterTecPlot::createBoundaryZoneFile(KOR::NotificationHandler * notify) {
	std::vector<LineData> construction, boundary;
	createGeometryLines(construction, boundary, notify);
	writeBoundaryZoneFile(boundary);
}


void ConverterTecPlot::writeGeometryFile(const std::vector<LineData> & lines) const {
	const char * const FUNC_ID = "[ConverterTecPlot::writeGeometryFile]";
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		for (std::size_t first = 0; first < lines.size(); first += SEGMENTS_PER_RECORD) {
			const std::size_t end = std::min(lines.size(), first + SEGMENTS_PER_RECORD);
			out << "GEOMETRY X=0, Y=0, T=LINE, F=POINT, M=GRID \n" << end - first << "\n";
			for (std::size_t s = first; s < end; ++s) {
				out << "2\n";
				out << lines[s].x1 << " " << lines[s].y1 << std::endl;
				out << lines[s].x2 << " " << lines[s].y2 << std::endl;
			}
			out << std::endl;
		}
	});
}


void ConverterTecPlot::writeBoundaryZoneFile(const std::vector<LineData> & lines) const {
	const char * const FUNC_ID = "[ConverterTecPlot::writeBoundaryZoneFile]";
	// chain the segments: each one starts where the one before ends (turned round if need be)
	std::vector<LineData> chain = lines;
	for (std::size_t i = 1; i < chain.size(); ++i) {
		const double c = chain[i - 1].x2;
		const double d = chain[i - 1].y2;
		bool found = false;
		for (std::size_t j = i; j < chain.size(); ++j) {
			LineData & l = chain[j];
			if (l.x1 == c && l.y1 == d)
				found = true;
			else if (l.x2 == c && l.y2 == d) {
				std::swap(l.x1, l.x2);
				std::swap(l.y1, l.y2);
				found = true;
			}
			if (found) {
				std::swap(chain[i], chain[j]);
				break;
			}
		}
		// the chain goes on with the segment standing next
		if (!found)
			std::cerr << "ERROR: Couldn't find next line segment!" << std::endl;
	}

	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << "VARIABLES= \"X\",  \"Y\" \n";
		if (chain.empty())
			return;
		out << "ZONE I=" << chain.size() + 1 << ", T=\"Boundary zone\", DATAPACKING=POINT \n";
		out.precision(13);
		for (const LineData & l : chain)
			out << std::left << std::setw(10) << l.x1 << " " << l.y1 << "\n";
		out << std::left << std::setw(10) << chain.back().x2 << " " << chain.back().y2 << std::endl;
	});
}
