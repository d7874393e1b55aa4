# Sourced by the scripts that need a large property.
#
#   many_pickups PROPERTY COUNT     rewrites the property file as COUNT pick-ups, each its first
#                                   pick-up under the name 擁壁NNN通り (NNN from 1, zero-padded)
many_pickups() {
    local property="$1" count="$2" keys
    keys="$(iconv -f CP932 -t UTF-8 "$property" | tr -d '\r' |
        awk '/^\[/ { n++ } n == 1 && !/^\[/ && NF')"
    for i in $(seq -w 1 "$count"); do
        printf '[擁壁%s通り]\n%s\n\n' "$i" "$keys"
    done | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$property.new"
    mv "$property.new" "$property"
}
