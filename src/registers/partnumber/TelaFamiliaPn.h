#pragma once
// What the customer part-number family relation and the repair sheet share: a product chosen with
// the product selection panel gets one of the families of its customer part number's rule,
// written into the product and every active customer part number of it; customer part numbers are
// listed, shown and deleted (with their process-type record). The family list holds the active
// families of the rule in LBLcPARTN; a family counts only when the list's text names one of them.

#include "registers/comum/PainelProduto.h"
#include "registers/comum/TelaRegistro.h"

#include <algorithm>
#include <vector>

namespace registers {

class TelaFamiliaPn : public TelaRegistro {
    Q_OBJECT
public:
    // What sets the two screens apart beside their identity.
    struct Diferencas {
        const char* comboFamilia;         // CMBNOME_FAMILIA, CMBFAMILIA
        const char* nomeTrapFamilia;      // the name its choice reports
        int nCarregarFamilia, nCmbOpcao;  // sequence numbers that differ
        std::vector<plataforma::Processo> processosDaFamilia;  // the processes that load and edit the family
        bool somenteEstoque;              // the list shows stock products only
        LeituraProduto leitura;           // what the panel's search reads
    };

    TelaFamiliaPn(const QString& nomeTela, const IdentidadeRegistro& identidade, const Diferencas& diferencas);

    // Reloads the family list for the rule in LBLcPARTN and shows the family frame (the product
    // lookup runs it after writing the product it confirmed into this screen).
    Q_INVOKABLE void CARREGAR_FAMILIA();
    void LIMPAR_CAMPOS() override;
    void CONSISTE() override;
    // The family into the product and its active customer part numbers, together.
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_PNCLIENTE(); }
    void GRAVAR_SIS_PRODUTO_PNCLIENTE();
    void BtExcluir_Click() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS() override;
    void CMBOPCAO_Click();
    void CMBFAMILIA_Click();

    PainelProduto painel;
    Combo *CMBOPCAO = nullptr, *cmbFamilia = nullptr;
    Moldura *FRAFAMILIA = nullptr, *entrada = nullptr;
    Rotulo *LBLcPNCLIENTE = nullptr, *LBLcPARTN = nullptr, *LBLcFamProd = nullptr, *LBLFAMILIA = nullptr,
           *LBLPARTN = nullptr, *LBLMSG = nullptr;

protected:
    // The family frame inside `pai` (with LBLPARTN when the panel reads the rule's name), the
    // hint beside the panel and the panel, in the entry frame `entrada`.
    void criarEntrada(Moldura* entradaDaTela, int larguraPainel);
    void ligarEventos();
    bool editaFamilia() const
    {
        const QString pse = LBLPSE->text();
        return std::any_of(diferencas_.processosDaFamilia.begin(), diferencas_.processosDaFamilia.end(),
                           [&](plataforma::Processo c) { return plataforma::Processo::lido(pse) == c; });
    }
    // The kind of product the opening context asks for ("ESTOQUE", "FISCAL-ESTOQUE" stock;
    // "SERVICO", "FISCAL-SERVICO" service; any other leaves it).
    void tipoPeloContexto();
    // The customer part number of LBLcPNCLIENTE with its product and the product's family shown;
    // the family list reloaded, keeping the family shown, when this process edits families.
    void mostrarRegistro();
    // After a search of the list: its count of rows.
    virtual void depoisDaPesquisa(long long linhas) { (void)linhas; }

private:
    // LBLcFamProd: the family of the product's rule the list's text names; empty when none.
    void resolverFamilia();
    Diferencas diferencas_;
};

}  // namespace registers
