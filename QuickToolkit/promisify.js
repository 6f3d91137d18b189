.pragma library

// Turns a function that ends with an error-first callback into one that returns a promise.
function promisify(f) {
    if (typeof f !== "function")
        throw new TypeError("Argument to promisify must be a function")
    return function () {
        var self = this
        var args = Array.prototype.slice.call(arguments)
        return new Promise(function (resolve, reject) {
            args.push(function (err) {
                var values = Array.prototype.slice.call(arguments, 1)
                if (err)
                    reject(err)
                else
                    resolve(values.length === 1 ? values[0] : values)
            })
            f.apply(self, args)
        })
    }
}
