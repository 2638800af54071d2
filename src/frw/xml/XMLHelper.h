#pragma once

#include <cstddef>

class TiXmlElement;

namespace frw {
namespace xml {

// Number lists as comma-separated attribute texts ("3,-4,5"), and "exchange"
// operations that write a value into an attribute (save) or read it back into
// the same variable, so that one function serves both saving and loading.
// Texts that do not fit a buffer are cut at its size, always terminated.
class XMLHelper {
public:
    // The shared buffer used when a caller passes none.
    static constexpr size_t kBufferSize = 256;
    // The buffer of the array exchanges.
    static constexpr size_t kArrayBufferSize = 1024;

    // The n values as a list text ("%.4f", "%i", "%u") in buffer, which holds
    // size bytes; a null buffer means the shared one. n <= 0 gives "". Returns
    // the buffer written.
    static char* FloatsToString(const float* v, int n, char* buffer, size_t size = kBufferSize);
    static char* IntsToString(const int* v, int n, char* buffer, size_t size = kBufferSize);
    static char* UIntsToString(const unsigned* v, int n, char* buffer, size_t size = kBufferSize);

    // Read up to n values of a list text ("%i": 0x hexadecimal, leading 0
    // octal; "%u"); stop at an element that does not parse or at the end.
    // Return how many were stored.
    static int StringToInts(const char* s, int* out, int n);
    static int StringToUInts(const char* s, unsigned* out, int n);
    // Reads up to n elements, each a number or a left-to-right chain of + - * /
    // on whole numbers ("2*3+1" is 7); a number with a fraction ends its
    // element. Returns how many elements were stored.
    static int StringToFloats(const char* s, float* out, int n);

    // With create a new child element name appended to e; otherwise e's first
    // child element of that name. Null for a null e or name, or when none.
    static TiXmlElement* SubNode(TiXmlElement* e, const char* name, bool create);

    // With save write v into the attribute; otherwise read it into v, which
    // stays as it is when the attribute is missing or does not parse (booleans:
    // "true"/"1", "false"/"0"). Nothing for a null e.
    static void Exchange_Int(TiXmlElement* e, const char* name, int& v, bool save);
    static void Exchange_UInt(TiXmlElement* e, const char* name, unsigned& v, bool save);
    static void Exchange_Float(TiXmlElement* e, const char* name, float& v, bool save);
    static void Exchange_Bool(TiXmlElement* e, const char* name, bool& v, bool save);

    // With save write the n values as a list text and return n; otherwise read
    // up to n values and return how many. 0 for a null e.
    static int Exchange_Ints(TiXmlElement* e, const char* name, int* v, int n, bool save);
    static int Exchange_UInts(TiXmlElement* e, const char* name, unsigned* v, int n, bool save);
    static int Exchange_Floats(TiXmlElement* e, const char* name, float* v, int n, bool save);
    // A box as six floats: min x, y, z then max x, y, z. Returns the values
    // written or read (values not read stay as they were); 0 for a null e.
    static int Exchange_BBox(TiXmlElement* e, const char* name, float* min, float* max, bool save);
};

}  // namespace xml
}  // namespace frw
