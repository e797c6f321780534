#ifndef RESFILE_GeoFileH
#define RESFILE_GeoFileH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_Path.h>

#include "RESFILE_ConstructionLines2D.h"

namespace KOR {
class NotificationHandler;
}

namespace RESFILE {

/*! The geometry of one simulated construction as its output files see it: materials, the
	grid of element widths with the coordinates derived from them, the element and side
	tables, and the construction lines of the x-y grid.

	Every simulation writes it beside its output files, in text form ("g6a", head "H6GA") or
	binary form ("g6b", head "H6GB"), both with the second magic "RLZ!" and format version
	7.0. Files of version 6 and 7 are read; output files of older formats embed the tables
	and have them read through parseGeometryData() and readBinaryGeometryData() with
	m_majorFileVersion set to 5.

	\code
	RESFILE::GeoFile geo;
	geo.read(KOR::Path("results/geometry.g6b"), nullptr);
	geo.m_isBinary = false;
	geo.m_filename = KOR::Path("converted/geometry");
	geo.adjustFileName();	// converted/geometry.g6a
	geo.write(nullptr);
	\endcode
*/
class GeoFile {
public:
	/*! One row of the materials table. */
	struct Material {
		/*! Identification number of the material. */
		unsigned int	ID = 0;
		/*! Colour of the material in charts. */
		KOR::Color		color;
		/*! Name. The text form holds its words with one blank between them: a name with
			other white space reads back from a text file in that form. */
		std::string		name;
	};

	/*! Element widths of the grid and the coordinates derived from them (all in m). */
	struct Grid {
		/*! Sets the construction type from the numbers of widths: one z width of exactly 0
			gives 2 (rotation-symmetric); otherwise with at most one z width 1 (plane 2D) when
			there are at least two x and two y widths, else 0 (plane 1D); more z widths give 3.
		*/
		void updateConstructionType();

		std::vector<double>	xWidths;
		std::vector<double>	yWidths;
		std::vector<double>	zWidths;
		/*! Centre coordinate of every column, row and layer (one per width). */
		std::vector<double>	xCenters;
		std::vector<double>	yCenters;
		std::vector<double>	zCenters;
		/*! Grid line coordinates (one more than widths). */
		std::vector<double>	xCoords;
		std::vector<double>	yCoords;
		std::vector<double>	zCoords;
		/*! 0 plane 1D, 1 plane 2D, 2 rotation-symmetric, 3 three-dimensional. */
		unsigned int		constructionType = 0;
	};

	/*! One row of the element table; also the 48-byte record of the binary form (bytes 4 to 7
		are reserved). A number of KOR::INVALID_ELEMENT marks a grid cell without element.
	*/
	struct Element {
		/*! Element number, equal to the row's position. */
		unsigned int	n = 0;
		/*! Centre coordinates in m. */
		double			x = 0;
		double			y = 0;
		double			z = 0;
		/*! Grid column, row and layer. */
		unsigned int	i = 0;
		unsigned int	j = 0;
		unsigned int	k = 0;
		/*! Position of the element's material in the materials table. */
		unsigned int	materialIndex = 0;
	};

	/*! One row of the side table; also the 48-byte record of the binary form. */
	struct Side {
		/*! Side number, equal to the row's position. */
		unsigned int	n = 0;
		/*! Centre of the side face in m. */
		double			x = 0;
		double			y = 0;
		double			z = 0;
		/*! Grid indices. */
		unsigned int	i = 0;
		unsigned int	j = 0;
		unsigned int	k = 0;
		/*! Orientation code as the model supplies it. */
		unsigned int	orientation = 0;
	};

	/*! 40-byte element record of format version 5 (bytes 4-7 and 36-39 reserved). */
	struct Element2D {
		unsigned int	n = 0;
		double			x = 0;
		double			y = 0;
		unsigned int	i = 0;
		unsigned int	j = 0;
		/*! The material's ID (not its position). */
		unsigned int	material = 0;
	};

	/*! 40-byte side record of format version 5 (bytes 4-7 and 33-39 reserved). */
	struct Side2D {
		unsigned int	n = 0;
		double			x = 0;
		double			y = 0;
		unsigned int	i = 0;
		unsigned int	j = 0;
		unsigned char	orientation = 0;
	};

	/*! Limits of the binary form, checked while reading. */
	static constexpr unsigned int MAX_MATERIALS = 100000;
	static constexpr unsigned int MAX_MATERIAL_NAME_LENGTH = 10000;
	static constexpr unsigned int MAX_WIDTHS = 10000;
	static constexpr unsigned int MAX_ELEMENTS = 10000000;
	static constexpr unsigned int MAX_SIDES = 50000000;

	/*! Empty tables, construction lines in m, binary form. */
	GeoFile();

	/*! Empties all tables and the file name; construction type and version become 0.
		The form and the construction lines stay.
	*/
	void clear();

	/*! Gives m_filename the extension of the form ("g6b" or "g6a", replacing either).
		Throws "Missing or invalid filename." for an empty file name.
	*/
	void adjustFileName();

	/*! Replaces the content by that of the file (text or binary form, told by its head) and
		generates the construction lines. 'notify' (may be null) receives the progress of
		reading the text form; a binary read ends with 1.0.
		Throws KOR::Exception ("[GeoFile::read]"): "Couldn't open geometry file '%1'.", or a
		stack ending with "Error reading geometry file '%1'.". After a failure the object
		holds what was read so far and must not be used.
	*/
	void read(const KOR::Path & fname, KOR::NotificationHandler * notify);

	/*! Writes head and tables to m_filename in the form of m_isBinary, all or nothing: the
		data goes to a temporary file beside the target, which replaces the target at the
		end; after a failure an existing file is untouched. 'notify' (may be null) receives
		the progress of the text form and 1.0 at the end.
		Throws KOR::Exception ("[GeoFile::write]") when the file name lacks the extension of
		the form (adjustFileName() gives it), when a table is missing or writing fails.
	*/
	void write(KOR::NotificationHandler * notify) const;

	/*! Throws what write() throws for a table that the form m_isBinary needs and that is
		missing (materials, widths, elements; sides in the binary form), with the function id
		of the form's writer; nothing is written. Lets a caller find out before it writes
		other files that belong with this one.
	*/
	void checkTablesForWriting() const;

	/*! Writes the text form of the tables: everything behind the 16-byte head, beginning with
		the line feed that ends the head's line. Numbers are written independently of the
		stream's locale and format settings; material names are written as their words with
		one blank between them. Without sides it warns and writes no side table.
		Throws KOR::Exception ("[GeoFile::writeGeometryData]") for missing materials, widths
		or elements and when the stream fails.
	*/
	void writeGeometryData(std::ostream & out, KOR::NotificationHandler * notify) const;

	/*! Writes the binary form of the tables (everything behind the head). Throws
		KOR::Exception ("[GeoFile::writeBinaryGeometryData]") for missing materials, widths,
		elements or sides (checked in this order before writing) and when the stream fails.
	*/
	void writeBinaryGeometryData(std::ostream & out) const;

	/*! Fills the tables from the lines of the text form (behind the head), appending to the
		current content; derives coordinates and construction type.
		Throws KOR::Exception ending with "Error on parse geometry data."
	*/
	void parseGeometryData(const std::vector<std::string> & lines);

	/*! Fills the tables from the binary form (behind the head), in the layout of
		m_majorFileVersion (40-byte records for 5 and below); derives coordinates and
		construction type. Counts beyond the limits or beyond the bytes left are refused before
		anything is allocated. Throws KOR::Exception ending with "Error on read binary geometry
		data."
	*/
	void readBinaryGeometryData(std::istream & in);

	/*! Turns the y direction of data older than version 7 round: element rows j become
		ny - 1 - j, the y widths are reversed and y coordinates and centres recomputed.
		Nothing happens for version 7 and above or without y widths.
	*/
	void fixYCoordinates();

	/*! Throws "Invalid material index in element definition #%1." for the first element
		whose material index is not a position in the materials table.
	*/
	void checkForConsistantMaterialIndexes() const;

	/*! SuperFastHash of the tables in the form of m_isBinary, exactly as the file writer
		writes them behind the head (so it equals the hash of the file's bytes from offset 16).
		The tables read from a file written by write() give the same value again.
		Independent of the file name and the construction lines.
		Throws KOR::Exception ending with "Error writing geometry data." when the tables cannot
		be written.
	*/
	unsigned int hashCode() const;

	/*! Materials table. */
	std::vector<Material>	m_materials;
	/*! Grid widths and derived coordinates. */
	Grid					m_grid;
	/*! Element table. */
	std::vector<Element>	m_elements;
	/*! Side table. */
	std::vector<Side>		m_sides;
	/*! Construction lines of the x-y grid in m, regenerated by read(). */
	ConstructionLines2D		m_constructionLines;
	/*! Form written by write() and hashed by hashCode(); set by read(). */
	bool					m_isBinary = true;
	/*! File written by write(); read() empties it. */
	KOR::Path				m_filename;
	/*! Major format version of the data last read (0 after clear()). */
	unsigned int			m_majorFileVersion = 0;
};

} // namespace RESFILE

#endif // RESFILE_GeoFileH
