// The desktop links the system's stb library; the web build compiles the two parts it uses here.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb_truetype.h>
#include <stb_image_write.h>
#pragma clang diagnostic pop
