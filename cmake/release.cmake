# Link options of the tool's release build.
