#ifndef KOR_ColorH
#define KOR_ColorH

#include <iosfwd>
#include <string>

namespace KOR {

/*! A colour: red, green, blue and alpha components (0 to 255, alpha 255 is opaque) and a name.

	Conversions:
	- QRgb form (Qt): 0xAARRGGBB;
	- TColor form: 0x00BBGGRR, no alpha;
	- html text: "#" and the QRgb value in lower-case hexadecimal, at least six digits, so an
	  opaque colour reads "#ffrrggbb"; "#" with six digits reads back as opaque;
	- the keyword line "COLOUR = #aarrggbb" of keyword-based text files.

	Every conversion produces an empty name. A colour whose four components are all 0 is
	treated by some users (quantity definitions) as "no colour".
*/
class Color {
public:
	/*! All components 0, empty name. */
	Color() = default;
	/*! A colour from its components. */
	Color(int red, int green, int blue, int alpha = 255) :
		m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
	{}

	/*! Colour from the TColor form: red in bits 0-7, green 8-15, blue 16-23; alpha 255. */
	static Color fromTColor(int tc);
	/*! Colour from the QRgb form: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7. */
	static Color fromQRgb(unsigned int rgba);
	/*! The QRgb form, alpha*2^24 + red*2^16 + green*256 + blue. */
	unsigned int toQRgb() const;
	/*! The TColor form, blue*2^16 + green*256 + red; alpha is dropped. */
	int toTColor() const;

	/*! Colour from html text or a decimal number.
		- "#" and a hexadecimal number (optional white space, sign and "0x" prefix after the "#"):
		  the QRgb form; when the whole text, trimmed of blanks, tabs and carriage returns, has
		  at most 7 characters, 0x01000000 is subtracted first, so that "#rrggbb" gives an opaque
		  colour. "#abc" is the number 0xabc, not a shorthand.
		- otherwise a decimal number: the QRgb form when bit 31 is set, else the TColor form.
		Only white space may follow the digits. Throws KOR::Exception when no number can be
		read, text follows it ("#ff0000zz", "255 apples") or it exceeds 32 bits.
	*/
	static Color fromHtml(const std::string & s);
	/*! "#" and the QRgb value in lower-case hexadecimal, zero-padded to at least six digits. */
	std::string toHtmlString() const;

	/*! Sets the colour from the last "COLOUR" or "COLOR" line (exact case) of a keyword text;
		lines with other keywords are skipped, and without such a line the colour is unchanged.
		An alpha of 0 read from the text becomes 255. Every line must hold a "=".
		Throws KOR::Exception for a line without "=" or a value that is no colour; the colour
		then keeps what earlier lines set.
	*/
	void read(const std::string & data);
	/*! Writes 'indent' blanks, "COLOUR" padded to 24 characters, " = ", the html text and a
		line feed. Throws KOR::Exception when the stream fails.
	*/
	void write(std::ostream & out, unsigned int indent) const;

	/*! Colour name, carried along; conversions leave it empty. */
	std::string	m_name;
	int			m_red = 0;
	int			m_green = 0;
	int			m_blue = 0;
	int			m_alpha = 0;
};

} // namespace KOR

#endif // KOR_ColorH
