#ifndef ConverterTecPlotH
#define ConverterTecPlotH

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include "ConverterSlicing.h"

namespace KOR {
class NotificationHandler;
}

/*! Command "tecplot": writes an output file as a Tecplot ASCII data file, chosen by the data
	format and the flags, and for some kinds a Tecplot macro that loads it and sets up the plot.

	| data   | flag                 | data file (default name)   | macro |
	|--------|----------------------|----------------------------|-------|
	| 2D     |                      | x-y series (_XY.dat)       | x-y layout |
	| 3D     | "surface"            | surface (_surface.dat)     | surface macro |
	| 3D     |                      | general (_generic.dat)     | line-map macro |
	| 4D     | "2DFE"               | quadrilaterals (_2DFE.dat) | |
	| 4D     | "construction-lines" | geometry lines (_geometry.dat) | |
	| 4D     | "2Dvector"           | flux vectors (_2Dvector.dat) | |
	| 4D     |                      | general (_generic.dat)     | line-map macro |
	| 5D     | "3DFE"               | bricks (_3DFE.dat)         | |
	| 5D     | "plane" and "slice"  | ordered blocks (_3D.dat)   | slice layout |

	Data sets are read one at a time (dataSetCount(), readDataSet()), so that files of any
	length are converted in bounded memory; value ranges for the macros are collected while the
	data file is written. Every data file and macro is written all or nothing, and a data file
	with a macro together with it: the macro is written once the data are complete, and only
	then does the data file take its name, so a command that fails leaves no new file and
	changes none. The macro lies beside the data (base path without extension plus ".mcr") and
	loads the data file by its file name.

	Labels taken from the output file (QUANTITY, VALUE_UNIT, TIME_UNIT) are written with their
	double quotes, single quotes and control characters turned into blanks, so that they can
	neither end a quoted text of a data file or macro nor start a new macro line.
*/
class ConverterTecPlot : public ConverterSlicing {
public:
	/*! One cell of the element matrix of the 2D finite-element writer. A value, face or size
		that is not set holds +infinity; whether a value or face is set is also kept in the
		flags, so that values that are not numbers do not change which nodes exist.
	*/
	struct MatrixElement {
		int		elementNumber = -1;
		double	value;
		int		materialNumber = -1;
		/*! Cell width in x and y. */
		double	width;
		double	height;
		/*! Values on the faces towards j-1, i-1, j+1 and i+1. */
		double	faceJ0;
		double	faceI0;
		double	faceJ1;
		double	faceI1;
		/*! Whether the cell holds an element value. */
		bool	hasValue = false;
		/*! Which faces are set: bits FACE_J0, FACE_I0, FACE_J1, FACE_I1. */
		unsigned char	facesSet = 0;

		MatrixElement();
	};

	/*! Bits of MatrixElement::facesSet. */
	enum FaceBits : unsigned char {
		FACE_J0 = 1,
		FACE_I0 = 2,
		FACE_J1 = 4,
		FACE_I1 = 8
	};

	/*! One point of the 2D vector file: the sides around an element and the element centre. */
	struct ElementData {
		/*! Value positions of the x side at i, the x side at i+1, the y side at j and the y side
			at j+1; -1 for a side that does not exist or whose value is not in the output.
		*/
		int		sides[4] = {-1, -1, -1, -1};
		double	x = -1.0;
		double	y = -1.0;
	};

	/*! One straight segment of a geometry drawing: start point, end point. */
	struct LineData {
		double	x1 = 0;
		double	y1 = 0;
		double	x2 = 0;
		double	y2 = 0;
	};

	ConverterTecPlot();
	~ConverterTecPlot() override;

	/*! parseOptions(), readFiles(), transform(). */
	void run(const ConverterArgParser & parser) override;

	/*! The options of ConverterSlicing, then "tecplotVersion" and the flags "surface", "2DFE",
		"2Dvector", "3DFE", "construction-lines"; fixes the macro path.
		Throws KOR::Exception ("[ConverterTecPlot::parseOptions]").
	*/
	void parseOptions(const ConverterArgParser & parser);

	/*! Time selection, the time unit of option "timeunit", then the writer chosen by data
		format and flags, writing to the output path (the input path without extension plus
		the writer's suffix when no "output" was given). Throws KOR::Exception ending with
		"Error in TecPlot conversion." ("[ConverterTecPlot::transform]").
	*/
	void transform();

	// *** Data files of one-dimensional data ***

	/*! Time series: one line per data set with its time and values[t] (dataSetCount() values),
		then the x-y layout. Throws ("[ConverterTecPlot::write1DXYTecplotFile]").
	*/
	void write1DXYTecplotFile(const double * values, KOR::NotificationHandler * notify);
	/*! Profile over time as one quadrilateral surface (position, time, value), then the
		surface macro. Throws ("[ConverterTecPlot::write1DTecplotSurfacePlotFile]").
	*/
	void write1DTecplotSurfacePlotFile(KOR::NotificationHandler * notify);
	/*! One point zone per data set (x, y, time, value; positions shared), then the line-map
		macro. Throws ("[ConverterTecPlot::write1DTecplotGeneralFile]").
	*/
	void write1DTecplotGeneralFile(KOR::NotificationHandler * notify);

	// *** Fields and vectors ***

	/*! 2D field as quadrilaterals over the cell corners, node values extrapolated from the
		element values through face values; one zone per data set sharing the connectivity.
		Throws ("[ConverterTecPlot::write2DTecplotFieldFile]").
	*/
	void write2DTecplotFieldFile(KOR::NotificationHandler * notify);
	/*! The width of the first cell among the first 'count' cells of row 'index' whose width is
		set ('row'), or the height of the first cell among the first 'count' rows of column
		'index' whose height is set; +infinity when none is. 'matrix' holds 'rows' rows of
		'columns' cells (cell (i, j) at i * columns + j).
	*/
	static double getWidth(const std::vector<MatrixElement> & matrix, std::size_t rows, std::size_t columns,
						   std::size_t index, std::size_t count, bool row);
	/*! 3D field as bricks over the cell corners, node values the means of the surrounding
		cells weighted by their inverse volumes. Throws ("[ConverterTecPlot::write3DTecplotFieldFile]").
	*/
	void write3DTecplotFieldFile(KOR::NotificationHandler * notify);
	/*! 3D field as ordered blocks of the positions named by INDICES, then the slice layout
		for 'plane' ("x", "y" or "z") at 'sliceValue'. Throws ("[ConverterTecPlot::write3DTecplotFieldFile]").
	*/
	void write3DTecplotFieldFile(const std::string & plane, double sliceValue, KOR::NotificationHandler * notify);
	/*! Flux output of a 2D grid as vectors at the element centres: x, y, time, x and y flux
		(means of the opposite sides) and their magnitude. Throws ("[ConverterTecPlot::write2DVectorTecplotFile]").
	*/
	void write2DVectorTecplotFile(KOR::NotificationHandler * notify);

	// *** Geometry drawings ***

	/*! Appends the cell edges between different materials, between an element and an empty
		grid position and on the grid border to 'construction', and those of them that border
		no element on one side to 'boundary'. Throws ("[ConverterTecPlot::createGeometryLines]")
		for a grid that is too large.
	*/
	void createGeometryLines(std::vector<LineData> & construction, std::vector<LineData> & boundary,
							 KOR::NotificationHandler * notify) const;
	/*! createGeometryLines(), then writeGeometryFile() with the construction lines. */
	void createGeometryFile(KOR::NotificationHandler * notify);
	/*! createGeometryLines(), then writeBoundaryZoneFile() with the boundary lines. */
	void createBoundaryZoneFile(KOR::NotificationHandler * notify);
	/*! The segments as GEOMETRY records of at most 50 lines. Throws ("[ConverterTecPlot::writeGeometryFile]"). */
	void writeGeometryFile(const std::vector<LineData> & lines) const;
	/*! The segments chained into one closed polyline zone. Throws ("[ConverterTecPlot::writeBoundaryZoneFile]"). */
	void writeBoundaryZoneFile(const std::vector<LineData> & lines) const;

	// *** Layouts and macros (written once the content of their data file is complete, before
	//     the data file takes its name; a failure leaves the data file unwritten) ***

	/*! x-y layout of the time series 'values' (one per data set).
		Throws ("[ConverterTecPlot::write1DXYTecplotLayout]").
	*/
	void write1DXYTecplotLayout(const double * values);
	/*! Contour macro of the surface file. Throws ("[ConverterTecPlot::write1DTecplotSurfacePlotMacro]"). */
	void write1DTecplotSurfacePlotMacro();
	/*! Line-map macro of the general file; 'minValue' and 'maxValue' are the smallest and
		largest value of all data sets. Throws ("[ConverterTecPlot::write1DTecplotGeneralMacro]").
	*/
	void write1DTecplotGeneralMacro(double minValue, double maxValue);
	/*! Slice layout of the ordered 3D file with contour levels from 'lower' to 'upper'.
		Throws ("[ConverterTecPlot::write3DTecplotLayout]").
	*/
	void write3DTecplotLayout(const std::string & plane, double sliceValue, int lower, int upper);

	/*! The text with double quotes, single quotes and control characters as blanks. */
	static std::string sanitizedLabel(const std::string & text);

	/*! Tecplot data-file version; above 10 zones carry strand and solution time. */
	std::uint32_t	m_tecplotVersion;
	/*! Flags "surface", "2DFE", "2Dvector", "3DFE", "construction-lines". */
	bool			m_surface;
	bool			m_2DFE;
	bool			m_2Dvector;
	bool			m_3DFE;
	bool			m_constructionLines;
	/*! Path of the macro (base path without extension, ".mcr"). */
	KOR::Path		m_macroFile;
	/*! File name of the data file that macros load (no directory). */
	KOR::Path		m_dataFileName;

protected:
	/*! Smallest and largest of the values added that are finite; both 0 without any. */
	struct ValueRange {
		void add(double v);
		double	m_min = 0;
		double	m_max = 0;
		bool	m_any = false;
	};

	/*! Collects data lines and writes them to the stream in pieces of about 64 KiB. Numbers
		come out exactly as a stream in the "C" locale writes them in general notation with the
		precision given, through std::to_chars, which is many times faster for the millions of
		values of a long output file. flush() before writing to the stream directly again.
	*/
	class LineWriter {
	public:
		explicit LineWriter(std::ostream & out);
		/*! v with 'precision' significant digits. */
		LineWriter & number(double v, int precision = 15);
		/*! number(), left-aligned in a field of 'width' characters. */
		LineWriter & padded(double v, std::size_t width, int precision = 15);
		LineWriter & integer(long long n);
		LineWriter & text(const char * s);
		LineWriter & text(const std::string & s);
		/*! Writes what is collected to the stream. */
		void flush();
		/*! v as number() writes it. */
		static std::string format(double v, int precision = 15);
	private:
		void writeIfFull();
		std::ostream &	m_out;
		std::string		m_text;
	};

	/*! "Time [" + TIME_UNIT + "]", sanitised. */
	std::string timeLabel() const;
	/*! QUANTITY + " [" + VALUE_UNIT + "]", sanitised. */
	std::string valueLabel() const;
	/*! Time 'seconds' in the output file's TIME_UNIT. */
	double outputTime(double seconds) const;
	/*! ", STRANDID=1, SOLUTIONTIME=<seconds>" for versions above 10, else nothing. */
	void writeStrand(std::ostream & out, double seconds) const;
	/*! Whether the first two elements of the geometry lie at the same x (profile along y). */
	bool verticalProfile() const;
	/*! Position of value position p: of the side (FLUX output) or element (other types)
		named by INDICES entry p.
	*/
	void position(std::size_t p, double & x, double & y, double & z) const;
	/*! Throws ('functionId') unless every value position has an entry in INDICES that is a
		row of the side table (FLUX output) or element table (other types) lying in the grid.
	*/
	void checkIndices(const char * functionId) const;
	/*! Writes 'path' all or nothing through 'content'; a failure throws the cause and
		'errorText' with 'functionId'. 'beforeReplace', when given, is called once the content
		is complete and written without error, just before the new file replaces 'path': the
		macro that belongs with a data file is written there, so that both are written or
		neither. An exception of 'content' or 'beforeReplace' passes on as it is and leaves
		'path' untouched.
	*/
	static void writeFile(const KOR::Path & path, const char * functionId, const char * errorText,
						  const std::function<void(std::ostream &)> & content,
						  const std::function<void()> & beforeReplace = std::function<void()>());
};

#endif // ConverterTecPlotH
