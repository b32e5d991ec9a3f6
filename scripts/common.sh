# Shared by ./play and ./check, which run from the project's root.

# install_packages play|check: installs those packages of packages.txt that the command needs and the machine lacks.
install_packages() {
    local last='$' package missing=() as_root=()
    [[ $1 == play ]] && last='/^\[check\]/'
    for package in $(sed -n "1,${last}p" packages.txt | grep -v '^[#[]'); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE-OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}
