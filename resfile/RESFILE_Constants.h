#ifndef RESFILE_ConstantsH
#define RESFILE_ConstantsH

/*! \file RESFILE_Constants.h
	File heads of the output file library. Every file begins with the 16-byte head of
	KOR::Version: a magic word naming the file kind and form, the second magic word and the
	format version. A magic word is stored little-endian, so its bytes in the file read as
	its four letters.
*/

namespace RESFILE {

/*! The 32-bit word whose little-endian bytes are the four given characters. */
constexpr unsigned int magicWord(char a, char b, char c, char d) {
	return  static_cast<unsigned int>(static_cast<unsigned char>(a))
		 | (static_cast<unsigned int>(static_cast<unsigned char>(b)) << 8)
		 | (static_cast<unsigned int>(static_cast<unsigned char>(c)) << 16)
		 | (static_cast<unsigned int>(static_cast<unsigned char>(d)) << 24);
}

/*! "H6OA": output file, text form ("h6o"). */
inline constexpr unsigned int MAGIC_NUMBER_ASCII_RESFILE = magicWord('H', '6', 'O', 'A');
/*! "H6OB": output file, binary form ("h6b"). */
inline constexpr unsigned int MAGIC_NUMBER_BINARY_RESFILE = magicWord('H', '6', 'O', 'B');
/*! "H6GA": geometry file, text form ("g6a"). */
inline constexpr unsigned int MAGIC_NUMBER_ASCII_GEOFILE = magicWord('H', '6', 'G', 'A');
/*! "H6GB": geometry file, binary form ("g6b"). */
inline constexpr unsigned int MAGIC_NUMBER_BINARY_GEOFILE = magicWord('H', '6', 'G', 'B');
/*! "RLZ!": second magic word of all files of the library. */
inline constexpr unsigned int SECOND_MAGIC_NUMBER = magicWord('R', 'L', 'Z', '!');

/*! Format version written by the library. */
inline constexpr unsigned int MAJOR_FILE_VERSION = 7;
inline constexpr unsigned int MINOR_FILE_VERSION = 0;

/*! Start year of an output without one. */
inline constexpr int INVALID_START_YEAR = -10000;

/*! Version texts of the library. */
inline constexpr const char * VERSION = "7.1";
inline constexpr const char * LONG_VERSION = "7.1.5";

} // namespace RESFILE

#endif // RESFILE_ConstantsH
