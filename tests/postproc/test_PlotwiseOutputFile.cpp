// The listing of result directories and the data access of single output files: the files of a
// real run with the fields of their headers, damaged, truncated and foreign files listed with
// their reason, values compared with the output file library's own reading, and files that grow
// while the viewer looks at them.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Color.h>
#include <KOR_MultiLanguageString.h>

#include "PlotwiseOutputFile.h"
#include "PlotwiseResultDirectory.h"

#include "PostprocTestSupport.h"

namespace {

/*! A geometry of nx x ny x nz cells of 0.1 m (every cell an element, element number
	k * nx * ny + j * nx + i) written as 'name' (binary) into 'folder'; returns its hash.
*/
unsigned int writeGrid(const std::string & folder, const std::string & name, unsigned int nx, unsigned int ny,
					   unsigned int nz)
{
	RESFILE::GeoFile geo;
	RESFILE::GeoFile::Material m;
	m.ID = 1;
	m.color = KOR::Color::fromQRgb(0xff808080u);
	m.name = "Brick";
	geo.m_materials.push_back(m);
	geo.m_grid.xWidths.assign(nx, 0.1);
	geo.m_grid.yWidths.assign(ny, 0.1);
	geo.m_grid.zWidths.assign(nz, nz == 1 ? 1.0 : 0.1);
	for (unsigned int k = 0; k < nz; ++k)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int i = 0; i < nx; ++i) {
				RESFILE::GeoFile::Element e;
				e.n = static_cast<unsigned int>(geo.m_elements.size());
				e.x = 0.05 + 0.1 * i;
				e.y = 0.05 + 0.1 * j;
				e.z = nz == 1 ? 0.5 : 0.05 + 0.1 * k;
				e.i = i; e.j = j; e.k = k;
				geo.m_elements.push_back(e);
			}
	for (unsigned int i = 0; i <= nx; ++i) {
		RESFILE::GeoFile::Side s;
		s.n = i;
		s.x = 0.1 * i;
		s.y = 0.05;
		s.i = i;
		geo.m_sides.push_back(s);
	}
	geo.m_isBinary = true;
	geo.m_filename = KOR::Path(folder + "/" + name);
	geo.write(nullptr);
	return geo.hashCode();
}

/*! The header of a FIELD output of the temperature at the elements 'nums', time in hours. */
void fieldHeader(RESFILE::ResFile & f, const std::string & path, bool binary, const std::vector<unsigned int> & nums,
				 const std::string & geoFile, unsigned int hash)
{
	f.m_filename = KOR::Path(path);
	f.m_isBinary = binary;
	f.m_type = RESFILE::ResFile::FIELD;
	f.m_projectFileName = "p.h6p";
	f.m_geoFileName = KOR::Path(geoFile);
	f.m_geoFileHash = hash;
	f.m_quantity = "Temperature";
	f.m_quantityKeyword = "Temperature";
	f.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	f.m_timeType = RESFILE::ResFile::TIME_NONE;
	f.m_valueUnit = "C";
	f.m_timeUnit = "h";
	f.m_startYear = 2020;
	f.m_nums = nums;
}

/*! The row at hour t of the test fields: value 10 t + position. */
std::vector<double> testRow(double t, std::size_t n) {
	std::vector<double> row(n);
	for (std::size_t p = 0; p < n; ++p)
		row[p] = 10 * t + static_cast<double>(p);
	return row;
}

/*! Writes a field file of 'hours' hourly rows of testRow(). */
void writeField(const std::string & path, bool binary, const std::vector<unsigned int> & nums,
				const std::string & geoFile, unsigned int hash, unsigned int hours)
{
	RESFILE::ResFile f;
	fieldHeader(f, path, binary, nums, geoFile, hash);
	f.writeHeader();
	for (unsigned int h = 0; h < hours; ++h)
		f.appendData(3600.0 * h, testRow(h, nums.size()).data());
}

void cutFile(const std::string & path, std::uintmax_t bytes) {
	std::filesystem::resize_file(path, std::filesystem::file_size(path) - bytes);
}

class PlotwiseOutputFileTest : public test::TempDirTest {
};

} // namespace


TEST(PlotwiseResultDirectoryTest, ListsTheFilesOfARunWithTheirHeaders) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	// the session names the project's folder; the files lie in its folder "results"
	PlotwiseResultDirectory dir(test::qs(run.m_folder + "/wall"), "wall", QColor());
	dir.scan();
	EXPECT_EQ(dir.m_outputFolder, test::qs(run.m_results));
	EXPECT_TRUE(dir.m_note.isEmpty()) << dir.m_note.toStdString();

	std::vector<std::string> names;
	for (const std::unique_ptr<PlotwiseOutputFile> & f : dir.m_files)
		names.push_back(f->m_name.toStdString());
	const std::vector<std::string> expected = {
		"Energy.h6o", "HeatFluxInside.h6o", "HeatFluxOutside.h6o", "HeatGainInside.h6o", "HeatGainOutside.h6o",
		"Moisture.h6o", "MoistureFluxInside.h6o", "MoistureFluxOutside.h6o", "MoistureGainInside.h6o",
		"MoistureGainOutside.h6o", "RelativeHumidity.h6o", "VapourPressure.h6o"
	};
	EXPECT_EQ(names, expected);

	// every file as the output file library reads its header; the geometry is the run's own
	for (const std::unique_ptr<PlotwiseOutputFile> & f : dir.m_files) {
		RESFILE::ResFile h;
		h.read(KOR::Path(f->m_path.toStdString()), true, nullptr);
		EXPECT_EQ(f->m_status, PlotwiseOutputFile::Readable) << f->m_name.toStdString() << ": " << f->m_note.toStdString();
		EXPECT_EQ(f->m_quantity.toStdString(), h.m_quantity) << f->m_name.toStdString();
		EXPECT_EQ(f->m_quantityKeyword.toStdString(), h.m_quantityKeyword);
		EXPECT_EQ(f->m_valueUnit.toStdString(), h.m_valueUnit);
		EXPECT_EQ(f->m_spaceType, h.m_spaceType);
		EXPECT_EQ(f->m_timeType, h.m_timeType);
		EXPECT_EQ(f->m_valueCount, h.m_nValues);
	}
	// a few by hand: the profiles of the 47 elements, the integrals, a heat flux at one side
	struct Expected {
		const char *					name;
		const char *					quantity;
		const char *					unit;
		RESFILE::ResFile::type_t		type;
		unsigned int					values;
		PlotwiseOutputFile::Kind		kind;
	};
	const Expected rows[] = {
		{ "RelativeHumidity.h6o", "Relative humidity", "%", RESFILE::ResFile::FIELD, 47, PlotwiseOutputFile::Profile },
		{ "VapourPressure.h6o", "Vapor pressure", "Pa", RESFILE::ResFile::FIELD, 47, PlotwiseOutputFile::Profile },
		{ "Moisture.h6o", "Moisture mass density", "kg", RESFILE::ResFile::FIELD, 1, PlotwiseOutputFile::TimeSeries },
		{ "HeatFluxInside.h6o", nullptr, "W/m2", RESFILE::ResFile::FLUX, 1, PlotwiseOutputFile::TimeSeries },
	};
	for (const Expected & e : rows) {
		const PlotwiseOutputFile * f = dir.file(test::qs(run.result(e.name)));
		ASSERT_NE(f, nullptr) << e.name;
		if (e.quantity != nullptr) {
			EXPECT_EQ(f->m_quantity.toStdString(), e.quantity) << e.name;
		}
		EXPECT_EQ(f->m_valueUnit.toStdString(), e.unit) << e.name;
		EXPECT_EQ(f->m_type, e.type) << e.name;
		EXPECT_EQ(f->m_valueCount, e.values) << e.name;
		EXPECT_EQ(f->m_kind, e.kind) << e.name;
	}
	const PlotwiseOutputFile * rh = dir.file(test::qs(run.result("RelativeHumidity.h6o")));
	ASSERT_EQ(rh->m_positions.size(), 47u);
	EXPECT_EQ(rh->varyingDirections(), std::vector<int>{ 0 });
	// the first element of the discretised wall: 1 mm at the outside
	EXPECT_EQ(rh->positionCaption(0).toStdString(), "Element 0 (x = 0.0005 m)");
}


TEST_F(PlotwiseOutputFileTest, DamagedTruncatedAndForeignFilesAreListedWithTheirReason) {
	const std::string results = m_dir + "/run/results";
	std::filesystem::create_directories(results);
	const unsigned int hash = writeGrid(results, "geo.g6b", 3, 1, 1);
	const std::vector<unsigned int> nums = { 0, 1, 2 };
	writeField(results + "/good.h6o", false, nums, "geo.g6b", hash, 5);
	writeField(results + "/cutText.h6o", false, nums, "geo.g6b", hash, 5);
	cutFile(results + "/cutText.h6o", 7);
	writeField(results + "/cutBinary.h6b", true, nums, "geo.g6b", hash, 5);
	cutFile(results + "/cutBinary.h6b", 5);
	// the text header cut after its third keyword line, the binary one inside its quantity
	writeField(results + "/cutHeader.h6o", false, nums, "geo.g6b", hash, 5);
	std::filesystem::resize_file(results + "/cutHeader.h6o", 60);
	writeField(results + "/cutHeaderBinary.h6b", true, nums, "geo.g6b", hash, 5);
	std::filesystem::resize_file(results + "/cutHeaderBinary.h6b", 40);
	writeField(results + "/noGeometry.h6b", true, nums, "gone.g6b", hash, 5);
	writeField(results + "/noValues.h6o", false, {}, "geo.g6b", hash, 0);
	writeField(results + "/badNumber.h6b", true, { 0, 1, 7 }, "geo.g6b", hash, 5);
	test::writeFile(results + "/notes.h6o", "These are my notes, not an output file.\n");
	test::writeFile(results + "/empty.h6b", "");
	test::writeFile(results + "/readme.txt", "not listed: no output file name\n");
	// a zero byte in the quantity's name: refused naming its line and column, as in a row
	std::string zeroByte = test::readFile(results + "/good.h6o");
	const std::size_t zeroAt = zeroByte.find("= ", zeroByte.find("\nQUANTITY ")) + 5;
	zeroByte.insert(zeroAt, 1, '\0');
	test::writeFile(results + "/zeroByte.h6o", zeroByte);
	const std::size_t lineStart = zeroByte.rfind('\n', zeroAt) + 1;
	const std::string zeroByteNote = "Zero byte in file '" + results + "/zeroByte.h6o', line "
		+ std::to_string(std::count(zeroByte.begin(), zeroByte.begin() + static_cast<std::ptrdiff_t>(zeroAt), '\n') + 1)
		+ ", column " + std::to_string(zeroAt - lineStart + 1) + ": no text holds one";

	PlotwiseResultDirectory dir(test::qs(m_dir + "/run"), "run", QColor());
	dir.scan();
	struct Case {
		const char *				name;
		PlotwiseOutputFile::Status	status;
		const char *				note;	///< a part of the note
		PlotwiseOutputFile::Kind	kind;
	};
	const Case cases[] = {
		{ "badNumber.h6b", PlotwiseOutputFile::ReadableWithNote, "Number 7 lies outside the geometry file's table of 3 "
		  "entries. Only time series can be drawn.", PlotwiseOutputFile::TimeSeries },
		{ "cutBinary.h6b", PlotwiseOutputFile::ReadableWithNote, "The file ends inside the row at time 4 h; that row "
		  "is left out", PlotwiseOutputFile::Profile },
		{ "cutHeader.h6o", PlotwiseOutputFile::Unreadable, "The header is incomplete: it lacks the type, space type or "
		  "time type (the file may be cut short).", PlotwiseOutputFile::TimeSeries },
		{ "cutHeaderBinary.h6b", PlotwiseOutputFile::Unreadable, "", PlotwiseOutputFile::TimeSeries },
		{ "cutText.h6o", PlotwiseOutputFile::ReadableWithNote, "The file ends inside the row at time 4 h",
		  PlotwiseOutputFile::Profile },
		{ "empty.h6b", PlotwiseOutputFile::Unreadable, "", PlotwiseOutputFile::TimeSeries },
		{ "good.h6o", PlotwiseOutputFile::Readable, "", PlotwiseOutputFile::Profile },
		{ "noGeometry.h6b", PlotwiseOutputFile::ReadableWithNote, "The geometry file 'gone.g6b' is missing. Only "
		  "time series can be drawn.", PlotwiseOutputFile::TimeSeries },
		{ "notes.h6o", PlotwiseOutputFile::Unreadable, "The file begins with the text 'These are my notes, not an output "
		  "file.', not with the head of an output file", PlotwiseOutputFile::TimeSeries },
		// names in order without regard to case
		{ "noValues.h6o", PlotwiseOutputFile::Unreadable, "The header names no values per time point (the file may be "
		  "cut short).", PlotwiseOutputFile::TimeSeries },
		{ "zeroByte.h6o", PlotwiseOutputFile::Unreadable, zeroByteNote.c_str(), PlotwiseOutputFile::TimeSeries },
	};
	ASSERT_EQ(dir.m_files.size(), sizeof(cases) / sizeof(cases[0]));
	for (std::size_t n = 0; n < dir.m_files.size(); ++n) {
		const Case & c = cases[n];
		PlotwiseOutputFile & f = *dir.m_files[n];
		EXPECT_EQ(f.m_name.toStdString(), c.name);
		EXPECT_EQ(f.m_status, c.status) << c.name << ": " << f.m_note.toStdString();
		if (c.status == PlotwiseOutputFile::Readable) {
			EXPECT_TRUE(f.m_note.isEmpty()) << c.name << ": " << f.m_note.toStdString();
		}
		else {
			EXPECT_FALSE(f.m_note.isEmpty()) << c.name;
		}
		EXPECT_NE(f.m_note.toStdString().find(c.note), std::string::npos) << c.name << ": " << f.m_note.toStdString();
		if (c.status != PlotwiseOutputFile::Unreadable) {
			EXPECT_EQ(f.m_kind, c.kind) << c.name;
		}
		// every readable file is drawn from its complete rows
		if (c.status != PlotwiseOutputFile::Unreadable) {
			EXPECT_TRUE(f.loadData()) << c.name;
			const bool cut = std::string(c.name).rfind("cut", 0) == 0;
			EXPECT_EQ(f.timePoints().size(), cut ? 4u : 5u) << c.name;
			EXPECT_EQ(f.m_status, c.status) << c.name;
		}
		else {
			EXPECT_FALSE(f.loadData()) << c.name;
		}
	}
	// the reasons of unreadable files come from the output file library, innermost first
	const PlotwiseOutputFile * empty = dir.file(test::qs(results + "/empty.h6b"));
	EXPECT_NE(empty->m_details.indexOf("Error reading ResFile file"), -1) << empty->m_details.toStdString();

	// a folder of files without the folder "results", and folders without any
	PlotwiseResultDirectory plain(test::qs(results), "results", QColor());
	plain.scan();
	EXPECT_EQ(plain.m_outputFolder, test::qs(results));
	EXPECT_EQ(plain.m_files.size(), dir.m_files.size());
	PlotwiseResultDirectory missing(test::qs(m_dir + "/not computed"), "x", QColor());
	missing.scan();
	EXPECT_TRUE(missing.m_files.empty());
	EXPECT_NE(missing.m_note.indexOf("does not exist: the project has not been computed yet"), -1);
	std::filesystem::create_directories(m_dir + "/emptyRun/results");
	PlotwiseResultDirectory none(test::qs(m_dir + "/emptyRun"), "x", QColor());
	none.scan();
	EXPECT_EQ(none.m_note.toStdString(), "No output files in '" + m_dir + "/emptyRun/results'.");
}


TEST(PlotwiseOutputFileRealRunTest, ColumnsAndExtremesEqualTheFileAsTheLibraryReadsIt) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	PlotwiseResultDirectory dir(test::qs(run.m_folder + "/wall"), "wall", QColor());
	dir.scan();
	PlotwiseOutputFile * rh = dir.file(test::qs(run.result("RelativeHumidity.h6o")));
	ASSERT_NE(rh, nullptr);
	ASSERT_TRUE(rh->loadData());
	const test::FileData data = test::readData(run.result("RelativeHumidity.h6o"));
	ASSERT_EQ(data.m_times.size(), 121u);	// 5 days, hourly, with the start
	EXPECT_EQ(rh->timePoints(), data.m_times);
	for (unsigned int p : { 0u, 20u, 46u }) {
		const std::vector<double> & column = rh->column(p);
		ASSERT_EQ(column.size(), data.m_rows.size());
		for (std::size_t i = 0; i < column.size(); ++i)
			ASSERT_EQ(column[i], data.m_rows[i][p]) << "position " << p << ", row " << i;
	}
	const std::vector<double> * minima = nullptr;
	const std::vector<double> * maxima = nullptr;
	rh->extremes(minima, maxima);
	for (unsigned int p = 0; p < 47; ++p) {
		double lo = data.m_rows[0][p];
		double hi = lo;
		for (const std::vector<double> & row : data.m_rows) {
			lo = std::min(lo, row[p]);
			hi = std::max(hi, row[p]);
		}
		EXPECT_EQ((*minima)[p], lo) << p;
		EXPECT_EQ((*maxima)[p], hi) << p;
	}
	// the inside surface dries below the initial 60 %, the masonry stays near it
	EXPECT_LT((*minima)[46], 60.0);
	std::vector<double> row;
	EXPECT_THROW(rh->row(121, row), KOR::Exception);
}


TEST_F(PlotwiseOutputFileTest, RowsAppendedWhileTheSolverWritesAreSeenOnTheNextLook) {
	const unsigned int hash = writeGrid(m_dir, "geo.g6b", 2, 1, 1);
	for (bool binary : { false, true }) {
		SCOPED_TRACE(binary ? "binary" : "text");
		const std::string path = m_dir + (binary ? "/live.h6b" : "/live.h6o");
		// written as the solver writes: the header, then row by row with the file kept open
		RESFILE::ResFile writer;
		fieldHeader(writer, path, binary, { 0, 1 }, "geo.g6b", hash);
		writer.writeHeader();
		for (unsigned int h = 0; h < 3; ++h)
			writer.appendData(3600.0 * h, testRow(h, 2).data());

		PlotwiseGeometryCache geometries;
		PlotwiseOutputFile f(test::qs(path));
		f.readHeader(geometries);
		ASSERT_EQ(f.m_status, PlotwiseOutputFile::Readable) << f.m_note.toStdString();
		ASSERT_TRUE(f.loadData());
		EXPECT_EQ(f.timePoints().size(), 3u);
		EXPECT_EQ(f.column(1), (std::vector<double>{ 1, 11, 21 }));

		for (unsigned int h = 3; h < 5; ++h)
			writer.appendData(3600.0 * h, testRow(h, 2).data());
		// unchanged files are not read again; changed ones are
		ASSERT_TRUE(f.loadData());
		EXPECT_EQ(f.timePoints().size(), 5u);
		EXPECT_EQ(f.column(1), (std::vector<double>{ 1, 11, 21, 31, 41 }));

		// the solver is in the middle of the next row
		writer.close();
		{
			std::ofstream out(path, std::ios::binary | std::ios::app);
			out << (binary ? std::string("\0\0\0\0\0\0\0\0\0\0\0", 11) : std::string("5 \t 5"));
		}
		ASSERT_TRUE(f.loadData());
		EXPECT_EQ(f.timePoints().size(), 5u);
		EXPECT_EQ(f.m_status, PlotwiseOutputFile::ReadableWithNote);
		EXPECT_NE(f.m_note.indexOf("The file ends inside the row at time"), -1) << f.m_note.toStdString();
	}
}


// The names of a geometry's materials in the language of the windows: the text of that language
// of a name of several languages in the geometry file; else that of the material file that the
// result's project names in the material's row (its used materials, as the solver lists them),
// or else of any of its materials, where number and English name confirm it; else the name as
// the geometry file writes it (without the blank its text form ends it with).
TEST_F(PlotwiseOutputFileTest, MaterialNamesInTheLanguageOfTheWindowsWhereTheResultNamesOne) {
	const std::string brick = test::readFile(std::string(HYGRION_MATERIALS_DIR) + "/HAMSTAD_BM5_Brick_1006.m6");
	const std::string germanName = "  NAME                     = en: HAMSTAD BM5 brick|de: HAMSTAD BM5 Ziegel\n";
	ASSERT_NE(brick.find(germanName), std::string::npos);
	std::string plain = brick;
	plain.replace(plain.find(germanName), germanName.size(), "  NAME                     = en: Plain test brick\n");
	std::filesystem::create_directories(m_dir + "/materials");
	test::writeFile(m_dir + "/materials/HAMSTAD_BM5_Brick_1006.m6", brick);
	test::writeFile(m_dir + "/materials/Plain_1099.m6", plain);
	// the third material file is missing
	const std::string project = m_dir + "/wall.h6p";
	test::writeFile(project, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\">${Project Directory}/materials/HAMSTAD_BM5_Brick_1006.m6</MaterialReference>\n"
		"\t\t<MaterialReference name=\"Plain\">${Project Directory}/materials/Plain_1099.m6</MaterialReference>\n"
		"\t\t<MaterialReference name=\"Lost\">${Project Directory}/materials/Lost_1098.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"</HygrionProject>\n");
	// a project as the assistant writes it: the materials in the database, named through the
	// placeholder the file defines, imported in another order than the layers use them (the
	// geometry lists them as the layers do), one of them unused
	const std::string wizard = m_dir + "/wizard.h6p";
	const struct {
		const char *	m_name;
		const char *	m_file;
	} imported[] = { { u8"Dämmputz [102]", "InsulatingPlaster_102.m6" }, { "Ziegel [1006]", "HAMSTAD_BM5_Brick_1006.m6" },
					 { "Calciumsilikat [1008]", "HAMSTAD_BM5_CalciumSilicate_1008.m6" },
					 { "Kleber [1007]", "HAMSTAD_BM5_GlueMortar_1007.m6" } };
	std::string references;
	for (const auto & m : imported)
		references += "\t\t<MaterialReference name=\"" + std::string(m.m_name) + "\">${Material Database}/" + m.m_file
			+ "</MaterialReference>\n";
	std::string assignments;
	int column = 0;
	for (const char * layer : { "Ziegel [1006]", "Kleber [1007]", "Calciumsilikat [1008]" }) {
		assignments += "\t\t<Assignment type=\"Material\" location=\"Element\">\n\t\t\t<Reference>" + std::string(layer)
			+ "</Reference>\n\t\t\t<Range>" + std::to_string(column) + " 0 " + std::to_string(column) + " 0</Range>\n"
			"\t\t</Assignment>\n";
		++column;
	}
	test::writeFile(wizard, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
		"\t<DirectoryPlaceholders>\n\t\t<Placeholder name=\"Material Database\">" HYGRION_MATERIALS_DIR "</Placeholder>\n"
		"\t</DirectoryPlaceholders>\n"
		"\t<Materials>\n" + references + "\t</Materials>\n"
		"\t<Assignments>\n" + assignments + "\t</Assignments>\n"
		"</HygrionProject>\n");
	const std::string damaged = m_dir + "/damaged.h6p";
	test::writeFile(damaged, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n\t<Materi");

	struct Case {
		const char *	m_title;
		const char *	m_language;
		std::string		m_project;
		const char *	m_name;
		unsigned int	m_id;
		std::size_t		m_row;
		const char *	m_shown;
	};
	const Case cases[] = {
		{ "German name of the project's material", "de", project, "HAMSTAD BM5 brick ", 1006, 0, "HAMSTAD BM5 Ziegel" },
		{ "the geometry's own languages", "de", "", "en: Brick|de: Ziegel ", 7, 5, "Ziegel" },
		{ "English where the geometry lacks the language", "de", "", "en: Brick|fr: Brique", 7, 0, "Brick" },
		{ "a material without German name", "de", project, "Plain test brick", 1099, 1, "Plain test brick" },
		{ "another material number", "de", project, "HAMSTAD BM5 brick", 1005, 0, "HAMSTAD BM5 brick" },
		{ "another name: the project changed since", "de", project, "Old brick", 1006, 0, "Old brick" },
		{ "a row the project does not have: its material of that number and name", "de", project, "HAMSTAD BM5 brick",
		  1006, 3, "HAMSTAD BM5 Ziegel" },
		{ "a material file that does not read", "de", project, "Lost", 1098, 2, "Lost" },
		{ "a project that does not read", "de", damaged, "HAMSTAD BM5 brick", 1006, 0, "HAMSTAD BM5 brick" },
		{ "no project", "de", "", "HAMSTAD BM5 brick ", 1006, 0, "HAMSTAD BM5 brick" },
		{ "English", "en", project, "HAMSTAD BM5 brick ", 1006, 0, "HAMSTAD BM5 brick" },
		{ "assistant's project, first layer", "de", wizard, "HAMSTAD BM5 brick ", 1006, 0, "HAMSTAD BM5 Ziegel" },
		{ "assistant's project, a material imported after the layer's", "de", wizard, "HAMSTAD BM5 glue mortar ", 1007,
		  1, u8"HAMSTAD BM5 Klebemörtel" },
		{ "assistant's project, last layer", "de", wizard,
		  "HAMSTAD BM5 capillary-active interior insulation (calcium silicate) ", 1008, 2,
		  u8"HAMSTAD BM5 Calciumsilikat-Innendämmung" },
		{ "assistant's project, a row beyond the used materials", "de", wizard, "HAMSTAD BM5 glue mortar", 1007, 7,
		  u8"HAMSTAD BM5 Klebemörtel" },
		{ "assistant's project, a number the project does not have", "de", wizard, "HAMSTAD BM5 glue mortar", 1009, 1,
		  "HAMSTAD BM5 glue mortar" },
	};
	const std::string language = KOR::MultiLanguageString::m_language;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_title);
		KOR::MultiLanguageString::m_language = c.m_language;
		PlotwiseGeometryCache cache(test::qs(c.m_project));
		EXPECT_EQ(cache.materialName(c.m_name, c.m_id, c.m_row).toStdString(), c.m_shown);
	}
	KOR::MultiLanguageString::m_language = language;

	// the project of a result directory: named like it, beside it
	std::filesystem::create_directories(m_dir + "/wall/results");
	std::filesystem::create_directories(m_dir + "/other");
	EXPECT_EQ(PlotwiseResultDirectory(test::qs(m_dir + "/wall"), "wall", QColor()).projectFile().toStdString(), project);
	EXPECT_EQ(PlotwiseResultDirectory(test::qs(m_dir + "/wall/"), "wall", QColor()).projectFile().toStdString(), project);
	EXPECT_EQ(PlotwiseResultDirectory(test::qs(m_dir + "/wall/results"), "results", QColor()).projectFile().toStdString(),
			  project);
	EXPECT_TRUE(PlotwiseResultDirectory(test::qs(m_dir + "/other"), "other", QColor()).projectFile().isEmpty());
}
